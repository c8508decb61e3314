// Decoding and mapping a recipe list reply of 1,000 recipes into KuveroesVO
// records: our Reply + RecordMapping beside pugixml parsing and walking the
// same bytes into the same records. Prints the ratio ours / pugixml.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QCoreApplication>
#include <climits>
#include <cstring>
#include <iostream>
#include <map>

#include "service/RecordMapping.h"
#include "service/Reply.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"

namespace {

// Builds the sample body from the record number alone, so each run decodes the same bytes. Record
// 1 gets user chef1, category 2 (1 % 20 + 1), note 3 and the date 2010-05-02 (1 % 9 + 1 = 2). The
// day digit stays within 1 to 9, which is why the literal 0 before it gives a valid date for any
// record.
QByteArray recipesReply(int count)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recipes>\n";
    for (int i = 1; i <= count; ++i) {
        const QByteArray id = QByteArray::number(i);
        out += "  <recipe>\n"
               "    <recipe_id type=\"integer\">" + id + "</recipe_id>\n"
               "    <name>Nasi Lemak Istimewa " + id + "</name>\n"
               "    <description>Nasi dimasak dengan santan &amp; daun pandan, dihidang bersama sambal, "
               "ikan bilis, kacang dan telur rebus.</description>\n"
               "    <serving>4 orang</serving>\n"
               "    <user_name>chef" + QByteArray::number(i % 37) + "</user_name>\n"
               "    <picture_url>picture/image/" + id + "/thumb/DSCF" + id + ".jpg</picture_url>\n"
               "    <category-id type=\"integer\">" + QByteArray::number(i % 20 + 1) + "</category-id>\n"
               "    <user-id type=\"integer\">" + QByteArray::number(i % 37 + 100) + "</user-id>\n"
               "    <note_id type=\"integer\">" + QByteArray::number(i * 3) + "</note_id>\n"
               "    <picture-id type=\"integer\">" + QByteArray::number(i + 500) + "</picture-id>\n"
               "    <created_on type=\"date\">2010-05-0" + QByteArray::number(i % 9 + 1) + "</created_on>\n"
               "    <created-on type=\"datetime\">2010-05-0" + QByteArray::number(i % 9 + 1)
             + "T10:00:00+08:00</created-on>\n"
               "    <updated-on type=\"datetime\">2010-06-01T12:30:00+08:00</updated-on>\n"
               "  </recipe>\n";
    }
    // The page count follows the records as a sibling inside the same root, so a reader has to
    // tell it apart from the recipe elements by name.
    out += "  <total_pages type=\"integer\">" + QByteArray::number(count / 10) + "</total_pages>\n</recipes>\n";
    return out;
}

const QByteArray &body()
{
    // As many records as a reply list is read for.
    static const QByteArray bytes = recipesReply(RecordMapping::kMaxRecords);
    // The bytes are built on the first call and shared afterwards. The check in main makes that
    // call before any benchmark runs, which keeps the building out of the measured time.
    return bytes;
}

void ours(benchmark::State &state)
{
    // The list and the reply are made anew in each iteration, so their construction and
    // destruction count towards the time, as they do for the list and the document on the pugixml
    // side.
    for (auto _ : state) {
        ObservableList list;
        const Reply reply = Reply::decode(body());
        RecordMapping::appendRecipes(reply, &list);
        benchmark::DoNotOptimize(list.count());
    }
}

// The same integer rule, read straight from the bytes as a pugixml user would.
int leadingInt(const char *p)
{
    // Skips the space and the range from tab to carriage return, which also takes in line feed,
    // vertical tab and form feed.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Wider than int on purpose: the loop stops as soon as the value passes 0x7fffffff, so it
    // holds at most one digit more than that limit and can't overflow. Text without a leading
    // digit leaves 0.
    long long value = 0;
    for (; *p >= '0' && *p <= '9' && value <= 0x7fffffff; ++p)
        value = value * 10 + (*p - '0');
    value = negative ? -value : value;
    // Clamps to the int range. "99999999999" stops after ten digits at 9999999999 and gives
    // INT_MAX; "-2147483648" stops at 2147483648, is negated and gives exactly INT_MIN.
    return int(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

QString textOf(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.child_value());
}

// The same mapping over pugixml's tree: every element of the table, the
// same records, appended the same way.
void reference(benchmark::State &state)
{
    for (auto _ : state) {
        ObservableList list;
        pugi::xml_document doc;
        // load_buffer parses a private copy of the bytes. The shared body therefore stays intact
        // for the next iteration, and the cost of that copy is part of the measured time.
        doc.load_buffer(body().constData(), size_t(body().size()));
        const pugi::xml_node recipes = doc.child("recipes");
        QList<QVariant> records;
        for (pugi::xml_node recipe = recipes.child("recipe"); recipe; recipe = recipe.next_sibling("recipe")) {
            auto *r = new KuveroesVO;
            // Names are compared in full, so created_on with the underscore fills the record while
            // the created-on element beside it matches no branch and is passed over.
            for (pugi::xml_node c = recipe.first_child(); c; c = c.next_sibling()) {
                const char *n = c.name();
                if (!std::strcmp(n, "recipe_id"))
                    r->setKuveroId(leadingInt(c.child_value()));
                else if (!std::strcmp(n, "name"))
                    r->setKuveroName(textOf(c));
                else if (!std::strcmp(n, "description"))
                    r->setKuveroDescription(textOf(c));
                else if (!std::strcmp(n, "serving"))
                    r->setKuveroServing(textOf(c));
                else if (!std::strcmp(n, "user_name"))
                    r->setUserName(textOf(c));
                else if (!std::strcmp(n, "picture_url"))
                    r->setImageURL(textOf(c));
                else if (!std::strcmp(n, "category-id"))
                    r->setCategoryId(leadingInt(c.child_value()));
                else if (!std::strcmp(n, "user-id"))
                    r->setUserId(leadingInt(c.child_value()));
                else if (!std::strcmp(n, "note_id"))
                    r->setNoteId(leadingInt(c.child_value()));
                else if (!std::strcmp(n, "picture-id"))
                    r->setPictureId(leadingInt(c.child_value()));
                else if (!std::strcmp(n, "updated-on"))
                    r->setUpdatedOn(textOf(c));
                else if (!std::strcmp(n, "created_on"))
                    r->setCreatedOn(textOf(c));
            }
            records.append(QVariant::fromValue(static_cast<QObject *>(r)));
        }
        list.append(records);
        benchmark::DoNotOptimize(list.count());
    }
}

// The names given here are the keys under which RatioReporter stores the times and main looks them
// up; change them in both places.
BENCHMARK(ours)->Name("reply_ours")->Unit(benchmark::kMillisecond);
BENCHMARK(reference)->Name("reply_pugixml")->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_None) // plain lines, so scripts can read the ratio
    {
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // A plain run stores its one time. With repetitions each iteration run overwrites the one
        // before, and the median, reported after them, is the value that stays.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Time per iteration in the unit of the benchmark, by name. Looking up a name that never ran
    // yields 0, which main relies on.
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both sides must read the same records, or the ratio means nothing.
    {
        ObservableList a;
        RecordMapping::appendRecipes(Reply::decode(body()), &a);
        // Ids run from 1, so the last record sits at index last - 1 and carries the id last.
        // Count, last id and first date together show that the list is complete, in order and
        // mapped from the right date element.
        const int last = RecordMapping::kMaxRecords;
        if (a.count() != last || a.objectAt<KuveroesVO>(last - 1)->kuveroId() != last
            || a.objectAt<KuveroesVO>(0)->createdOn() != QStringLiteral("2010-05-02")) {
            std::cerr << "decoded records are not the expected ones\n";
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.times["reply_ours"];
    const double theirs = reporter.times["reply_pugixml"];
    // If a command line filter left one of the two out, its time is 0 and the ratio line is
    // omitted rather than dividing by zero; the exit code is still 0.
    if (ours > 0 && theirs > 0)
        std::cout << "reply-decode-map-" << RecordMapping::kMaxRecords << ": " << QByteArray::number(ours / theirs, 'f', 2).constData()
                  << " (goal <= 2.00, ours / pugixml)\n";
    return 0;
}
