// Checks of constrained edits that a window runs itself, before a write: the exit check runs
// only when a field is left, and a value typed and written with Enter or set by the program
// never passes it. And the text a refused entry falls back to, made what the window put there.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "edit_constraint_rule.h"
#include "nm_edit_constraint.h"

// Empty when the edit's text passes its constraint; else the caption and the constraint's own
// message ("Group ID: Please enter a number between 1 and 16!"). An empty text and the
// placeholders of a value not read are refused: they would write no value.
inline QString FieldRefusal(const NmEditConstraint& constraint, QLineEdit* edit,
                            const QString& caption) {
    const EditConstraintRule* installed = constraint.Rule(edit);
    EditConstraintRule rule = installed ? *installed : EditConstraintRule{};
    rule.Flags |= ecRequired;
    const std::string typed = edit->text().toStdString();
    const ExitOutcome out = CheckExit(rule, typed);
    // "(NOTDONE)" and "(NULL)" stand for a value that was not read; they are nothing to write.
    if (out.verdict == ExitOutcome::Skip)
        return caption + QStringLiteral(": ") + edit->text() +
               QStringLiteral(" is no value to write.");
    if (out.verdict != ExitOutcome::Reject)
        return {};
    QString text;
    for (const ConstraintMessage& m : out.messages)
        text += QString::fromStdString(m.text).trimmed() + QLatin1Char(' ');
    return caption + QStringLiteral(": ") + text.trimmed();
}

// Makes the edit's present text (empty included) the one a refused entry puts back, in place of
// whatever the user last typed there: after the window emptied the field or filled it from a
// row, a refusal must not bring back an older value that the next write would send. piece is
// the edit's constraint format.
inline void ResetFallback(NmEditConstraint& constraint, QLineEdit* edit, const std::string& piece) {
    if (!constraint.IsInstalled(edit))
        return;
    constraint.Remove(edit);
    constraint.Install(piece, edit);
    const EditConstraintRule* rule = constraint.Rule(edit);
    // A text that passes becomes the fallback as if the user had typed it; an empty one is the
    // new record's own.
    if (rule && CheckExit(*rule, edit->text().toStdString()).verdict == ExitOutcome::Accept)
        constraint.OnEditExit(edit);
}
