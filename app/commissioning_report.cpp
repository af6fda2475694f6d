/*
 * Builds the commissioning report as one HTML string. commissioningReportHtml writes the head with
 * inline styles, then the facts, problems, settings, channels, inputs, images and record sections,
 * in that fixed order. Every writer appends to one Html object, which escapes values in element(),
 * passes fixed markup through raw(), and takes headings and labels from the text source by
 * catalogue index. The ReportFigures choice decides whether the long tables, the inputs picture
 * and the matrix are written out or left as image marks. inputRulesTable and functionsTable are
 * public and build the same rows that writeTable prints.
 */
#include "app/commissioning_report.h"

#include "app/report_diagram.h"
#include "app/report_markup.h"
#include "dali/dali_tables.h"
#include "settings/par_gen_fields.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

// Catalogue indices of the report's own texts.
enum ReportText : int {
    // The later entries take consecutive indices from 1656, so inserting or reordering one shifts
    // the catalogue text of every entry after it.
    TxTitle = 1656,
    TxConfiguration,
    TxDate,
    TxProgramVersion,
    TxProblems,
    TxSettings,
    TxSetting,
    TxValue,
    TxChannels,
    TxNoChannels,
    TxRules,
    TxFunctions,
    TxPicture,
    TxMatrix,
    TxImages,
    TxFile,
    TxBuiltNow,
    TxInBin,
    TxMatchesBin,
    TxYes,
    TxNo,
    TxMissing,
    TxRecord,
    TxNoUpdate,
    TxNoImages,
    TxInput,
    TxNoInputs,
    TxWarning,
};

// Printed pages are A4 with set margins, and table rows are kept whole across page breaks. The
// problems, hash, mark and bad classes are the ones the writers below put on their elements.
constexpr std::string_view kStyle =
    "@page{size:A4;margin:18mm 12mm 14mm 12mm}"
    "body{font-family:Arial,Helvetica,sans-serif;font-size:10pt;color:#111;margin:0 auto;max-width:190mm}"
    "h1{font-size:17pt;margin:0 0 6pt}h2{font-size:13pt;margin:14pt 0 4pt;border-bottom:1px solid #888}"
    "table{border-collapse:collapse;margin:2pt 0 6pt}th,td{border:1px solid #999;padding:1pt 4pt;"
    "text-align:left;vertical-align:top}th{background:#e8e8e8}tr{page-break-inside:avoid}"
    ".hash{font-family:monospace;font-size:7.5pt}.mark{text-align:center}.bad{color:#a00;font-weight:bold}"
    ".problems{border:2px solid #a00;background:#fff0f0;padding:4pt 8pt;margin:6pt 0}"
    ".problems h2{border:0;margin-top:0;color:#a00}.diagram text{font-size:10px;font-family:Arial,sans-serif}"
    ".matrix td,.matrix th{font-size:8pt}";

// The document as it grows: every value passes through markupEscaped, only fixed markup through raw.
class Html {
  public:
    explicit Html(const TextSource& texts) : texts_(texts) {}
    const std::string& text(int index) const { return texts_[index]; }
    const TextSource& texts() const { return texts_; }

    void raw(std::string_view markup) { out_ += markup; }
    // Only `value` is escaped; tag and class are inserted as given, so they must be fixed strings.
    // An empty class adds no attribute.
    void element(std::string_view tag, std::string_view value, std::string_view cls = {}) {
        out_ += "<" + std::string(tag) + (cls.empty() ? "" : " class=\"" + std::string(cls) + "\"") + ">" +
                markupEscaped(value) + "</" + std::string(tag) + ">";
    }
    void heading(int index) { element("h2", text(index)); }
    void headerRow(const std::vector<std::string>& cells) {
        out_ += "<tr>";
        for (const std::string& cell : cells)
            element("th", cell);
        out_ += "</tr>\n";
    }
    void row(const std::vector<std::string>& cells) {
        out_ += "<tr>";
        for (const std::string& cell : cells)
            element("td", cell);
        out_ += "</tr>\n";
    }
    // Moves the document out; commissioningReportHtml calls it once, after the closing tags.
    std::string take() { return std::move(out_); }

  private:
    const TextSource& texts_;
    std::string out_;
};

// The header texts of a table's columns, from its schema.
std::vector<std::string> headersOf(const TableSchema& schema, const TextSource& texts) {
    std::vector<std::string> headers;
    // A column with a catalogue index shows that text; a negative index falls back to the schema's
    // literal header.
    for (const ColumnSpec& column : schema)
        headers.push_back(column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText);
    return headers;
}

ReportTable numberedTable(const TableSchema& schema, const std::vector<TableRow>& rows,
                          const TextSource& texts) {
    ReportTable table{headersOf(schema, texts), {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row gets its 1-based position in front of its cells: the third rule starts with
        // "3".
        std::vector<std::string> cells{std::to_string(i + 1)};
        cells.insert(cells.end(), rows[i].begin(), rows[i].end());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

void writeHead(Html& html, const std::string& title) {
    html.raw("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html.raw(markupEscaped(title));
    html.raw("</title>\n<style>");
    html.raw(kStyle);
    // The configuration is named in every printed page's margin.
    html.raw("@page{@top-center{content:" + cssString(title) +
             ";font-size:8pt}@bottom-right{content:counter(page);font-size:8pt}}");
    html.raw("</style>\n</head>\n<body>\n");
    html.element("h1", html.text(TxTitle));
}

void writeFacts(Html& html, const ReportContent& content, const ReportStamp& stamp) {
    html.raw("\n<table class=\"facts\">\n");
    html.row({html.text(TxConfiguration), content.name});
    html.row({html.text(TxDate), stamp.date});
    html.row({html.text(TxProgramVersion), stamp.programVersion});
    html.raw("</table>\n");
}

void writeProblems(Html& html, const ReportContent& content) {
    // With no problems the whole box, heading included, is left out.
    if (content.problems.empty()) return;
    html.raw("<div class=\"problems\">");
    html.heading(TxProblems);
    html.raw("<ul>\n");
    for (const FileProblem& problem : content.problems) {
        // A warning reads as the file name, then the catalogue's warning word and a colon, then
        // the message; an error has only the file name and message.
        const std::string prefix = problem.warning ? html.text(TxWarning) + ": " : "";
        html.element("li", std::string(problem.fileName) + ": " + prefix + problem.message);
        html.raw("\n");
    }
    html.raw("</ul></div>\n");
}

void writeSettings(Html& html, const ReportContent& content) {
    html.heading(TxSettings);
    html.raw("\n<table>\n");
    html.headerRow({html.text(TxSetting), html.text(TxValue)});
    for (const ParGenField& field : parGenFields())
        html.row({std::string(field.name), fieldText(field, content.settings)});
    html.raw("</table>\n");
}

void writeChannels(Html& html, const ReportContent& content) {
    html.heading(TxChannels);
    const std::vector<std::string> headers = headersOf(channelTableSchema(), html.texts());
    // The table and its header are opened only at the first enabled channel; with none, a single
    // paragraph replaces the table.
    bool any = false;
    for (int id = 0; id < kDaliChannelCount; ++id) {
        const DaliChannel& channel = content.channels[static_cast<std::size_t>(id)];
        if (!channel.enabled) continue;
        if (!any) {
            html.raw("\n<table>\n");
            // Only three of the channel schema's columns are printed, looked up by their column
            // constants.
            html.headerRow({headers[ChLabel], headers[ChMinMax], headers[ChRecallLevel]});
            any = true;
        }
        // Each channel's label is the catalogue text at kChannelLabelText plus its id; min/max
        // shows as Y or N.
        html.row({html.text(kChannelLabelText + id), channel.minMaxValue ? "Y" : "N", channel.recallLevel});
    }
    if (any)
        html.raw("</table>\n");
    else
        html.element("p", html.text(TxNoChannels));
}

std::string figureMark(std::string_view name) {
    // A 1×1 image whose src is the mark name, standing where a printer draws the figure itself.
    return "<p><img src=\"" + std::string(name) + "\" width=\"1\" height=\"1\"></p>\n";
}

// For a printer, a mark where it paints the table: QTextDocument would take seconds over a table this long.
void writeTable(Html& html, const ReportTable& table, const char* mark, ReportFigures figures) {
    // Marked output drops the table entirely; the heading written before it stays.
    if (figures == ReportFigures::Marked) {
        html.raw(figureMark(mark));
        return;
    }
    html.raw("\n<table>\n");
    html.headerRow(table.titles);
    for (const std::vector<std::string>& row : table.rows)
        html.row(row);
    html.raw("</table>\n");
}

void writeMatrix(Html& html, const std::vector<DrivenInput>& inputs) {
    html.heading(TxMatrix);
    // One column per target from drivenTargets and one row per input; a cell is marked when that
    // input's own target list contains the column's target.
    const std::vector<std::string> targets = drivenTargets(inputs);
    html.raw("\n<table class=\"matrix\">\n");
    std::vector<std::string> header{html.text(TxInput)};
    header.insert(header.end(), targets.begin(), targets.end());
    html.headerRow(header);
    for (const DrivenInput& input : inputs) {
        html.raw("<tr>");
        // The first cell joins the row number and the label: row 4 labelled Hall gives "R4 Hall".
        html.element("td", "R" + std::to_string(input.row) + " " + input.label);
        for (const std::string& target : targets) {
            const bool drives =
                std::find(input.targets.begin(), input.targets.end(), target) != input.targets.end();
            html.element("td", drives ? "\xE2\x97\x8F" : "", "mark");
        }
        html.raw("</tr>\n");
    }
    html.raw("</table>\n");
}

void writeInputs(Html& html, const ReportContent& content, ReportFigures figures) {
    html.heading(TxRules);
    writeTable(html, inputRulesTable(content, html.texts()), kRulesMark, figures);
    html.heading(TxFunctions);
    writeTable(html, functionsTable(content, html.texts()), kFunctionsMark, figures);
    // The picture heading is written even when there are no inputs, so the section always appears.
    const std::vector<DrivenInput> inputs = drivenInputs(content.dali2);
    html.heading(TxPicture);
    if (inputs.empty()) {
        html.element("p", html.text(TxNoInputs));
        html.raw("\n");
        return;
    }
    html.raw("\n");
    // Marked output writes the matrix heading itself, because writeMatrix, which writes it inline,
    // is skipped.
    if (figures == ReportFigures::Marked) {
        html.raw(figureMark(kPictureMark));
        html.heading(TxMatrix);
        html.raw(figureMark(kMatrixMark));
        return;
    }
    // The SVG goes in through raw without escaping; the matrix follows with its own heading.
    html.raw(inputsDiagramSvg(inputs));
    writeMatrix(html, inputs);
}

void writeImages(Html& html, const ReportContent& content) {
    html.heading(TxImages);
    if (content.images.empty()) {
        // The image error text is appended directly after the catalogue's no-images text.
        html.element("p", html.text(TxNoImages) + content.imageError, "bad");
        html.raw("\n");
        return;
    }
    html.raw("\n<table>\n");
    html.headerRow({html.text(TxFile), html.text(TxBuiltNow), html.text(TxInBin), html.text(TxMatchesBin)});
    for (const ImageState& image : content.images) {
        html.raw("<tr>");
        html.element("td", image.file);
        html.element("td", image.built, "hash");
        // An image absent from bin shows the catalogue's missing text in place of a digest.
        html.element("td", image.inBin.value_or(html.text(TxMissing)), "hash");
        // A mismatch is flagged through the bad class; a match has no class.
        html.element("td", html.text(image.matches() ? TxYes : TxNo), image.matches() ? "" : "bad");
        html.raw("</tr>\n");
    }
    html.raw("</table>\n");
}

void writeRecord(Html& html, const ReportContent& content) {
    html.heading(TxRecord);
    html.raw("\n");
    // A record error takes precedence: deployments are not listed while recordError is set.
    if (!content.recordError.empty()) {
        html.element("p", content.recordError, "bad");
    } else if (content.deployments.empty()) {
        html.element("p", html.text(TxNoUpdate));
    } else {
        html.raw("<ul class=\"hash\">\n");
        for (const Deployment& entry : content.deployments) {
            html.element("li", describeDeployment(entry));
            html.raw("\n");
        }
        html.raw("</ul>");
    }
    html.raw("\n");
}

} // namespace

ReportTable inputRulesTable(const ReportContent& content, const TextSource& texts) {
    return numberedTable(ruleTableSchema({}), content.dali2.rules, texts);
}

ReportTable functionsTable(const ReportContent& content, const TextSource& texts) {
    return numberedTable(functionTableSchema(), content.dali2.functions, texts);
}

std::string reportTitle(const ReportContent& content, const TextSource& texts) {
    return texts[TxTitle] + " - " + content.name;
}

std::string commissioningReportHtml(const ReportContent& content, const TextSource& texts,
                                    const ReportStamp& stamp, ReportFigures figures) {
    Html html(texts);
    writeHead(html, reportTitle(content, texts));
    writeFacts(html, content, stamp);
    writeProblems(html, content);
    writeSettings(html, content);
    writeChannels(html, content);
    writeInputs(html, content, figures);
    writeImages(html, content);
    writeRecord(html, content);
    // Closes the body and html elements that writeHead opened.
    html.raw("</body>\n</html>\n");
    return html.take();
}

} // namespace corvane
