// The check-box selection of the columns to write.
#include "tbasic_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "binding_scopes.h"
#include "field_checks.h"

TBasicForm::TBasicForm(const DedicatedWindowContext& context) : TDedicatedForm(context) {}

// This must run before BindEdit or BindCombo. It sizes the three per-column vectors to the
// binding's column count, each entry empty. The Bind calls index them with at(), so a column past
// the count throws std::out_of_range.
void TBasicForm::SetColumns(NmSNMPRequest2Edits* binding, int rowStatusColumn) {
    basicBinding_ = binding;
    ColumnCount = binding->Request.VarList.Count();
    IndexCount = binding->Request.VarList.IndexCount;
    RowStatusColumn = rowStatusColumn;
    Checks.assign(static_cast<std::size_t>(ColumnCount), nullptr);
    Values.assign(static_cast<std::size_t>(ColumnCount), nullptr);
    Formats.assign(static_cast<std::size_t>(ColumnCount), std::string());
}

void TBasicForm::BindEdit(int column, const std::string& format, QLineEdit* edit,
                          QCheckBox* check) {
    // The format is both the edit's constraint in the binding and the entry kept in Formats, which
    // lets ResetFallbacks reapply it later.
    basicBinding_->BindEdits(column, format, {edit});
    Checks.at(static_cast<std::size_t>(column)) = check;
    Values.at(static_cast<std::size_t>(column)) = edit;
    Formats.at(static_cast<std::size_t>(column)) = format;
}

void TBasicForm::BindCombo(int column, QComboBox* combo, QCheckBox* check) {
    basicBinding_->BindComboBox(column, combo);
    Checks.at(static_cast<std::size_t>(column)) = check;
    // A combo box stores no format, so its Formats entry stays empty.
    Values.at(static_cast<std::size_t>(column)) = combo;
}

void TBasicForm::MarkCheckedColumns(ExcludedScope& scope) const {
    // The loop starts past the index columns, which identify the row and are never excluded. For
    // example, with 1 index column, 23 columns and row status 22, columns 1 to 21 are tested.
    for (int c = IndexCount; c < ColumnCount; ++c) {
        if (c == RowStatusColumn)
            continue;
        const QCheckBox* check = Checks[static_cast<std::size_t>(c)];
        // A column with no bound check box is excluded as well. Only columns that are ticked and
        // enabled go into the write.
        if (!check || !check->isChecked() || !check->isEnabled())
            scope.Exclude(c);
    }
}

void TBasicForm::CheckAll() {
    for (QCheckBox* check : Checks)
        if (check && check->isEnabled())
            check->setChecked(true);
}

void TBasicForm::ClearChecks() {
    for (QCheckBox* check : Checks)
        if (check)
            check->setChecked(false);
}

void TBasicForm::ClearValues() {
    for (QWidget* value : Values) {
        if (auto* combo = qobject_cast<QComboBox*>(value))
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        else if (auto* edit = qobject_cast<QLineEdit*>(value))
            edit->clear();
    }
    // This must come after the clearing, because ResetFallback takes what each edit shows at the
    // time it runs.
    ResetFallbacks();
}

void TBasicForm::ResetFallbacks() {
    // Before SetColumns runs there is no binding whose constraint could be reset.
    if (!basicBinding_)
        return;
    for (std::size_t c = 0; c < Values.size(); ++c)
        if (auto* edit = qobject_cast<QLineEdit*>(Values[c]))
            ResetFallback(basicBinding_->Constraint, edit, Formats[c]);
}
