#pragma once
// A form resource: the window's components in resource order, each with its class, its parent
// (the object it is nested in), its designed properties and its handlers bound by name.
//
//   object frmBaseGene: TfrmBaseGene        a component (the first one is the window)
//     Caption = 'frmBaseGene'               text: quoted, '' for a quote, #13#10 for control characters
//     Font.Height = -13                     numbers, $hex, names (clBtnFace, alBottom, True, btnOkClick)
//     BorderIcons = [biMaximize]            sets
//     Items = ('one', 'two')                string lists
//     object btnOk: TButton                 nested: a visual child
//     end
//   end
//   inherited btnOk: TButton                changes a component an ancestor's resource created
//
// Lines starting with '#' or '//' are comments. Reading is lenient: a line that cannot be read is
// skipped and reported with its number.

#include <QString>
#include <QStringList>
#include <QVector>

namespace ravlinc {

struct ResourceValue {
    enum Kind { Text, Word, Set, List };
    Kind kind = Word;
    QString text;       // the decoded text, the word, or the set as written
    QStringList items;  // a list's lines
};

struct ResourceProperty {
    QString path;
    ResourceValue value;
    int line = 0;
};

struct ResourceObject {
    QString name;
    QString className;
    bool inherited = false;
    int line = 0;
    QVector<ResourceProperty> properties;
    QVector<ResourceObject> children;
};

struct ResourceProblem {
    int line = 0;
    QString message;
};

class FormResource {
public:
    static FormResource parse(const QString &text);

    // The window and the inherited components a resource changes, in order.
    QVector<ResourceObject> objects;
    QVector<ResourceProblem> problems;
};

} // namespace ravlinc
