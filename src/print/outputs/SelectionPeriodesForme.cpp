/*
 * Shows periods as a calendar strip above a two-column grid of check boxes, both drawn from a
 * model. The constructor builds the strip alone; Lier must then bind the model before Montrer can
 * run. A click on a box goes to the model first and returns through Montrer, so the model stays
 * the reference for what is ticked.
 */
#include "print/outputs/SelectionPeriodesForme.h"

#include "print/outputs/ControlesCadresImpression.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {
constexpr int largeurCadre = 520, hauteurChoix = 32;
}  // namespace

TFrameSelectionPeriodes::TFrameSelectionPeriodes(QWidget* parent) : TBVSkinFrame(parent) {
  resize(largeurCadre, hauteurChoix + 16);
  Choix = new TBVChoixPeriodes(this);
  Choix->setGeometry(8, 8, largeurCadre - 16, hauteurChoix);
  Choix->SetNombreCalendrier(1);
  Choix->SetLibelle(TraduitCadreImpression("FicImpressionEmploiPeriodes"));
}

void TFrameSelectionPeriodes::Lier(TModeleSelectionPeriodes& modele, double premierJour, double dernierJour) {
  modele_ = &modele;
  Choix->SetPremierJourDate(premierJour);
  Choix->SetDernierJourDate(dernierJour);
  Choix->ReinitialiserCalendrier(1);
  for (const TPeriodeFicheEmploi& p : modele.Periodes()) Choix->DecouperCalendrier(1, p.Semaines);
  if (TBVChoixPeriode* c = Choix->Calendrier(1)) {
    // The strip passes only weeks, so the name is found by comparing domains: of two periods with
    // the same weeks the first gives its name, and a domain matching no period gets an empty one.
    c->SurAccederNomPeriode = [this](QWidget*, const periodes::TDomaine& d) {
      for (const TPeriodeFicheEmploi& p : modele_->Periodes())
        if (p.Semaines == d) return QString::fromStdString(p.Nom);
      return QString();
    };
  }
  // A second binding starts afresh: the boxes of the previous one hold indexes into its model.
  for (TBVSkinCheckBox* c : CasesPeriodes) delete c;
  CasesPeriodes.clear();
  const int y0 = 8 + hauteurChoix + 8, colonne = (largeurCadre - 16) / 2;
  for (std::size_t i = 0; i < modele.Periodes().size(); ++i) {
    // Two boxes to a row: index 3 lands in the second column of the second row, at x = 8 + 252 =
    // 260 and y = 48 + 22 = 70.
    auto* c = CaseCadreImpression<TBVSkinCheckBox>(this, QString::fromStdString(modele.Periodes()[i].Nom),
                                                   8 + colonne * static_cast<int>(i % 2),
                                                   y0 + 22 * static_cast<int>(i / 2), colonne - 8);
    c->OnClick = [this, c, i](QWidget*) {
      modele_->Cocher(i, c->Checked());
      Montrer();
    };
    CasesPeriodes.push_back(c);
  }
  // The row count is rounded up: 5 periods take 3 rows, a height of 48 + 66 + 4 = 118.
  resize(largeurCadre, y0 + 22 * static_cast<int>((modele.Periodes().size() + 1) / 2) + 4);
  Montrer();
}

void TFrameSelectionPeriodes::Montrer() {
  periodes::TDomaine marque;
  for (std::size_t i = 0; i < CasesPeriodes.size(); ++i) {
    CasesPeriodes[i]->SetCoche(modele_->Coche(i));
    // The mark is the union of the ticked periods' weeks, so weeks shared by two periods stay
    // marked until both are unticked.
    if (modele_->Coche(i)) marque = marque | modele_->Periodes()[i].Semaines;
  }
  Choix->MarquerDansCalendrier(1, marque);
}

bool ExecuterSelectionPeriodes(TModeleSelectionPeriodes& modele, double premierJour, double dernierJour,
                               QWidget* owner, const std::function<void(TBVCustomBoiteDeDialogue&)>& pendant) {
  const std::function<void(TFrameSelectionPeriodes&, TBVCustomBoiteDeDialogue&)> lier =
      [&](TFrameSelectionPeriodes& cadre, TBVCustomBoiteDeDialogue&) { cadre.Lier(modele, premierJour, dernierJour); };
  return ExecuterCadreImpression(TraduitCadreImpression("FicheSelectionPeriodeTitre"), owner, lier, pendant);
}

}  // namespace brevanor
