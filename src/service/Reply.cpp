#include "service/Reply.h"

#include <QHash>
#include <QXmlStreamReader>
#include <limits>
#include <vector>

struct ReplyNode::Doc
{
    struct Node
    {
        int name = -1; // index into names
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        QString text;
    };
    std::vector<Node> nodes;
    std::vector<QString> names; // each element name once; nodes share them
};

QString ReplyNode::name() const
{
    return m_doc ? m_doc->names[size_t(m_doc->nodes[size_t(m_index)].name)] : QString();
}

QStringView ReplyNode::nameView() const
{
    return m_doc ? QStringView(m_doc->names[size_t(m_doc->nodes[size_t(m_index)].name)]) : QStringView();
}

QString ReplyNode::text() const
{
    return m_doc ? m_doc->nodes[size_t(m_index)].text : QString();
}

ReplyNode ReplyNode::firstChild() const
{
    if (!m_doc)
        return {};
    const int first = m_doc->nodes[size_t(m_index)].firstChild;
    return first >= 0 ? ReplyNode(m_doc, first) : ReplyNode();
}

ReplyNode ReplyNode::nextSibling() const
{
    if (!m_doc)
        return {};
    const int next = m_doc->nodes[size_t(m_index)].nextSibling;
    return next >= 0 ? ReplyNode(m_doc, next) : ReplyNode();
}

ReplyNode ReplyNode::child(QStringView name) const
{
    for (ReplyNode c = firstChild(); c; c = c.nextSibling()) {
        if (c.nameView() == name)
            return c;
    }
    return {};
}

QList<ReplyNode> ReplyNode::all(QStringView name) const
{
    QList<ReplyNode> found;
    for (ReplyNode c = firstChild(); c; c = c.nextSibling()) {
        if (c.nameView() == name)
            found.append(c);
    }
    return found;
}

QList<ReplyNode> ReplyNode::children() const
{
    QList<ReplyNode> found;
    for (ReplyNode c = firstChild(); c; c = c.nextSibling())
        found.append(c);
    return found;
}

int ReplyNode::toInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool allBlank(const QByteArray &body)
{
    for (char c : body) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

QString bareText(const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char('\n') || text[end - 1] == QLatin1Char('\r')))
        --end;
    text.truncate(end);
    return text;
}

// Where the markup starts, past a UTF-8 byte order mark and blank lines;
// -1 when the body does not start with markup.
qsizetype markupStart(const QByteArray &body)
{
    qsizetype i = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < body.size() && isBlank(body[i]))
        ++i;
    return i < body.size() && body[i] == '<' ? i : -1;
}

// One pass over the tokens, no recursion: the open elements live on a vector,
// so the depth of the input never reaches the call stack.
std::shared_ptr<ReplyNode::Doc> parse(const QByteArray &body, qsizetype start)
{
    auto doc = std::make_shared<ReplyNode::Doc>();
    doc->nodes.reserve(size_t(qMin<qsizetype>(body.size() / 24 + 4, Reply::kMaxElements)));
    QHash<QStringView, int> nameIndex; // views into doc->names, whose buffers never move
    // Blanks before an XML declaration would make it an error; the service
    // may well print a line break first.
    QXmlStreamReader xml(QByteArray::fromRawData(body.constData() + start, body.size() - start));
    xml.setNamespaceProcessing(false); // names are read as the service writes them
    std::vector<int> open; // the elements not yet closed, innermost last
    bool sawRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if ((open.empty() && sawRoot) || int(open.size()) >= Reply::kMaxDepth
                || int(doc->nodes.size()) >= Reply::kMaxElements)
                return nullptr;
            const QStringView name = xml.name();
            auto known = nameIndex.constFind(name);
            int nameId;
            if (known != nameIndex.constEnd()) {
                nameId = *known;
            } else {
                nameId = int(doc->names.size());
                doc->names.push_back(name.toString());
                nameIndex.insert(QStringView(doc->names.back()), nameId);
            }
            const int index = int(doc->nodes.size());
            doc->nodes.emplace_back();
            doc->nodes.back().name = nameId;
            if (!open.empty()) {
                auto &parent = doc->nodes[size_t(open.back())];
                if (parent.lastChild >= 0) {
                    doc->nodes[size_t(parent.lastChild)].nextSibling = index;
                } else {
                    parent.firstChild = index;
                    parent.text = QString(); // a record has no text of its own
                }
                parent.lastChild = index;
            }
            open.push_back(index);
            sawRoot = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty())
                open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                auto &node = doc->nodes[size_t(open.back())];
                if (node.firstChild < 0)
                    node.text += xml.text();
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return nullptr; // the service declares no entities: nothing to expand, nothing to fetch
        default:
            break;
        }
    }
    if (xml.hasError() || !sawRoot)
        return nullptr;
    return doc;
}
} // namespace

Reply Reply::decode(const QByteArray &body)
{
    Reply reply;
    if (allBlank(body))
        return reply;
    reply.m_kind = Kind::Text;
    if (body.size() > kMaxBodyBytes)
        return reply;
    if (const qsizetype start = markupStart(body); start >= 0) {
        if (auto doc = parse(body, start)) {
            reply.m_kind = Kind::Document;
            reply.m_doc = std::move(doc);
            return reply;
        }
    }
    reply.m_text = bareText(body);
    return reply;
}

ReplyNode Reply::root() const
{
    if (!m_doc || m_doc->nodes.empty())
        return {};
    return ReplyNode(m_doc.get(), 0);
}

ReplyNode Reply::root(QStringView name) const
{
    ReplyNode node = root();
    return node.nameView() == name ? node : ReplyNode();
}
