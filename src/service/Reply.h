#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>

// A decoded reply body: nothing, a bare text, or an XML document held as a
// small tree. Attributes are ignored; an element is read by its text or its
// children. Readers never see whether a name occurs once or several times:
// all() gives one or many in document order.
//
// A node is a view into its Reply: keep the Reply alive while reading its
// nodes (a handler reads within the handler; `Reply::decode(b).root()` on a
// temporary dangles).
class ReplyNode
{
public:
    ReplyNode() = default;

    bool isNull() const { return !m_doc; }
    explicit operator bool() const { return m_doc != nullptr; }
    QString name() const;
    QStringView nameView() const; // valid while the reply lives
    QString text() const;         // the element's own text; empty for a record

    ReplyNode child(QStringView name) const; // the first child of that name
    QList<ReplyNode> all(QStringView name) const;
    QList<ReplyNode> children() const;
    bool has(QStringView name) const { return !child(name).isNull(); }

    // Walking the children without building a list:
    // for (ReplyNode c = node.firstChild(); c; c = c.nextSibling())
    ReplyNode firstChild() const;
    ReplyNode nextSibling() const;

    // toInteger() of the element's own text, without making the text.
    int toInt() const;

    QString text(QStringView name) const { return child(name).text(); }
    int integer(QStringView name) const { return child(name).toInt(); }

    // The decimal value of the leading digits, after leading blanks and an
    // optional sign; 0 when there are none. Values past the int range clamp.
    static int toInteger(QStringView text);

    struct Doc; // the decoded tree; defined in Reply.cpp

private:
    friend class Reply;
    ReplyNode(const Doc *doc, int index)
        : m_doc(doc)
        , m_index(index)
    {
    }
    const Doc *m_doc = nullptr;
    int m_index = -1;
};

class Reply
{
public:
    enum class Kind { Empty, Text, Document };

    Reply() = default;
    // Never fails: a body that is not a document we read becomes its text.
    // The reply shares the body's bytes (no copy): a body made with
    // QByteArray::fromRawData must outlive the reply.
    static Reply decode(const QByteArray &body);
    // The same decoding without the fast path for plain documents; the fast
    // path must agree with it (tests and the fuzz target compare the two).
    static Reply decodeWithGeneralReader(const QByteArray &body);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isDocument() const { return m_kind == Kind::Document; }

    // A bare text reply without its line terminator; empty for a document.
    QString text() const { return m_text; }
    bool isText(QStringView sentinel) const { return isText() && m_text == sentinel; }

    // The document's root element when it has that name, else a null node.
    ReplyNode root(QStringView name) const;
    ReplyNode root() const;

    // Documents nested deeper than this, or with more elements, or with a
    // DOCTYPE (the service sends none; entities are never expanded or fetched)
    // are not read as documents: they decode to their text.
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxElements = 1 << 20;
    // A body larger than this is not read at all: it decodes to a text reply
    // with no text, so callers find no records and carry on. The network
    // layer never delivers one this large.
    static constexpr qsizetype kMaxBodyBytes = 16 * 1024 * 1024;

private:
    static Reply decode(const QByteArray &body, bool fast);

    Kind m_kind = Kind::Empty;
    QString m_text;
    std::shared_ptr<const ReplyNode::Doc> m_doc;
};
