#include "ui/resources/CarteResponsable.h"

#include <QApplication>
#include <QComboBox>

#include "ui/resources/courses/QuestionsActions.h"

namespace brevanor {

namespace {

void remplir(QComboBox* combo, const std::vector<std::string>& textes) {
  if (combo == nullptr) return;
  combo->clear();
  for (const std::string& t : textes) combo->addItem(QString::fromStdString(t));
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(QString());
}

}  // namespace

void TServicesCarteResponsableKit::Bip() { QApplication::beep(); }

void TServicesCarteResponsableKit::Avertir(const std::string& texte) {
  TQuestionAction q;
  q.Texte = texte;
  q.Toujours = true;
  MontrerAvisAction(q, true);
}

void TUtilAffResponsable::RemplirComboNoms(TNetBase* base, QComboBox* combo) {
  if (combo != nullptr) remplir(combo, TUtilAffResponsableListes::Noms(base));
}

void TUtilAffResponsable::RemplirComboPrenoms(TNetBase* base, QComboBox* combo) {
  if (combo != nullptr) remplir(combo, TUtilAffResponsableListes::Prenoms(base));
}

}  // namespace brevanor
