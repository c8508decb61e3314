#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

// A decoded reply body: nothing, a bare text, or an XML document held as a
// small tree. Attributes are ignored; an element is read by its text or its
// children. Readers never see whether a name occurs once or several times:
// all() gives one or many in document order.
class ReplyNode
{
public:
    ReplyNode() = default;

    bool isNull() const { return !m_doc; }
    explicit operator bool() const { return m_doc != nullptr; }
    QString name() const;
    QString text() const; // the element's own text; empty for a record

    ReplyNode child(QStringView name) const; // the first child of that name
    QList<ReplyNode> all(QStringView name) const;
    QList<ReplyNode> children() const;
    bool has(QStringView name) const { return !child(name).isNull(); }

    QString text(QStringView name) const { return child(name).text(); }
    int integer(QStringView name) const { return toInteger(text(name)); }

    // The decimal value of the leading digits; 0 when there are none.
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
    static Reply decode(const QByteArray &body);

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

    // Documents nested deeper than this are not read as documents.
    static constexpr int kMaxDepth = 256;

private:
    Kind m_kind = Kind::Empty;
    QString m_text;
    std::shared_ptr<const ReplyNode::Doc> m_doc;
};
