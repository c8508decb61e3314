#include "service/Reply.h"

#include <QXmlStreamReader>
#include <limits>
#include <vector>

struct ReplyNode::Doc
{
    struct Node
    {
        QString name;
        QString text;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
    };
    std::vector<Node> nodes;
};

QString ReplyNode::name() const
{
    return m_doc ? m_doc->nodes[size_t(m_index)].name : QString();
}

QString ReplyNode::text() const
{
    return m_doc ? m_doc->nodes[size_t(m_index)].text : QString();
}

ReplyNode ReplyNode::child(QStringView name) const
{
    if (!m_doc)
        return {};
    for (int i = m_doc->nodes[size_t(m_index)].firstChild; i >= 0; i = m_doc->nodes[size_t(i)].nextSibling) {
        if (m_doc->nodes[size_t(i)].name == name)
            return ReplyNode(m_doc, i);
    }
    return {};
}

QList<ReplyNode> ReplyNode::all(QStringView name) const
{
    QList<ReplyNode> found;
    if (!m_doc)
        return found;
    for (int i = m_doc->nodes[size_t(m_index)].firstChild; i >= 0; i = m_doc->nodes[size_t(i)].nextSibling) {
        if (m_doc->nodes[size_t(i)].name == name)
            found.append(ReplyNode(m_doc, i));
    }
    return found;
}

QList<ReplyNode> ReplyNode::children() const
{
    QList<ReplyNode> found;
    if (!m_doc)
        return found;
    for (int i = m_doc->nodes[size_t(m_index)].firstChild; i >= 0; i = m_doc->nodes[size_t(i)].nextSibling)
        found.append(ReplyNode(m_doc, i));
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
QString bareText(const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

bool looksLikeXml(const QByteArray &body)
{
    for (char c : body) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    return false;
}

std::shared_ptr<ReplyNode::Doc> parse(const QByteArray &body)
{
    auto doc = std::make_shared<ReplyNode::Doc>();
    QXmlStreamReader xml(body);
    std::vector<int> open; // the elements not yet closed, innermost last
    bool sawRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.empty() && sawRoot)
                return nullptr;
            if (int(open.size()) >= Reply::kMaxDepth)
                return nullptr;
            const int index = int(doc->nodes.size());
            doc->nodes.push_back({xml.name().toString(), {}, -1, -1, -1});
            if (!open.empty()) {
                auto &parent = doc->nodes[size_t(open.back())];
                if (parent.lastChild >= 0)
                    doc->nodes[size_t(parent.lastChild)].nextSibling = index;
                else
                    parent.firstChild = index;
                parent.lastChild = index;
            }
            open.push_back(index);
            sawRoot = true;
            break;
        }
        case QXmlStreamReader::EndElement: {
            auto &node = doc->nodes[size_t(open.back())];
            if (node.firstChild >= 0)
                node.text.clear(); // a record has no text of its own
            open.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                doc->nodes[size_t(open.back())].text += xml.text();
            break;
        case QXmlStreamReader::EntityReference:
            return nullptr; // an entity we cannot resolve: not a document we read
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
    if (body.trimmed().isEmpty())
        return reply;
    if (looksLikeXml(body)) {
        if (auto doc = parse(body)) {
            reply.m_kind = Kind::Document;
            reply.m_doc = std::move(doc);
            return reply;
        }
    }
    reply.m_kind = Kind::Text;
    reply.m_text = bareText(body);
    return reply;
}

ReplyNode Reply::root() const
{
    if (!m_doc)
        return {};
    return ReplyNode(m_doc.get(), 0);
}

ReplyNode Reply::root(QStringView name) const
{
    ReplyNode node = root();
    return node.name() == name ? node : ReplyNode();
}
