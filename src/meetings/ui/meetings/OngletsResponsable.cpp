/*
 * Hosts one inner meeting display for the guardians of the selected student, either on one of two
 * tab pages or directly on the panel. The guardian option kept in the shared meeting context
 * decides which, so it is the state that drives everything: a page change writes it, then Afficher
 * reads it back. Entrer builds the inner display through the factory received at construction,
 * Afficher moves that display's main control onto the chosen parent, and Disposer sizes it there.
 * Sortir and the destructor release it. The concrete classes at the end differ in the factory and
 * the message key they pass.
 */
#include "meetings/ui/meetings/OngletsResponsable.h"

#include <QEvent>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "meetings/ui/meetings/IndisponibiliteRencontreFiches.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"

namespace brevanor {

namespace {
QString orTexte(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

// Both labels take the message's own font made bold, so the title ends up with the message's face
// and size whatever font it had before.
void MettreEnFormeTitreEtMessage(TBVLabel* titre, TBVLabel* message) {
  QFont f = message->font();
  f.setBold(true);
  titre->setFont(f);
  message->setFont(f);
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
}

TFicheOngletsResponsable::TFicheOngletsResponsable(TNetBase* base, std::function<TFormAffichageZOK*()> creerInterieur,
                                                   const char* cleSansSelection, QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), Pages(new TBVbsSkinPageControl(Panneau)),
      Onglets{new TBVbsSkinTabSheet(Pages), new TBVbsSkinTabSheet(Pages)}, LabelSansSelection(new TBVLabel(Panneau)),
      Base(base), CreerInterieur(std::move(creerInterieur)), CleSansSelection(cleSansSelection) {
  // The layout follows the panel and not the form, because ControlePrincipal hands out the panel
  // and it may live under another parent.
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  Pages->OnChange = [this](QWidget*) {
    // Afficher raises ChangementPage while it selects a tab itself. Without this test such a
    // selection could come back through ChoisirPage and start Afficher again from inside itself.
    if (!ChangementPage) ChoisirPage(Pages->TabIndex());
  };
  // A tab sheet can change size without the panel doing so, hence the filter on both sheets.
  for (TBVbsSkinTabSheet* o : Onglets) o->installEventFilter(this);
  LabelSansSelection->setAlignment(Qt::AlignCenter);
  LabelSansSelection->setWordWrap(true);
  LabelSansSelection->hide();
  Pages->hide();
  resize(700, 500);
}

// Runs before the QWidget base deletes the child pages, one of which may still hold the inner
// display's control.
TFicheOngletsResponsable::~TFicheOngletsResponsable() { LibererInterieur(); }

QWidget* TFicheOngletsResponsable::ControlePrincipal() { return Panneau; }

void TFicheOngletsResponsable::LibererInterieur() {
  if (!FicheInterieure) return;
  // The inner display is reset while it still exists, then destroyed. Clearing Cible afterwards
  // keeps Disposer and eventFilter from using a parent chosen for a display that is gone.
  FicheInterieure->Reinitialiser();
  FicheInterieure.reset();
  Cible = nullptr;
}

void TFicheOngletsResponsable::Entrer() {
  // Entering twice without Sortir in between replaces the inner display instead of leaving two.
  LibererInterieur();
  FicheInterieure.reset(CreerInterieur());
  // The inner form itself stays hidden; Afficher shows only its main control.
  FicheInterieure->hide();
  FicheInterieure->Heberger(Pages);
  Afficher();
}

void TFicheOngletsResponsable::Sortir() { LibererInterieur(); }

void TFicheOngletsResponsable::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  if (FicheInterieure) FicheInterieure->GetTailleNecessaire(disposition, taille);
}

void TFicheOngletsResponsable::Afficher() {
  // The panel stays hidden while pages, captions and the inner control change, and comes back at
  // the end once Disposer has set the geometry.
  Panneau->hide();
  const std::uint8_t option = ContexteRencontres(Base).OptionResponsablesRencontre;
  // Options 1 and 2 select pages 0 and 1. A larger value drops the pages and puts the single inner
  // control on the panel.
  if (option > 2) {
    Pages->hide();
    Cible = Panneau;
  } else {
    ChangementPage = true;
    Pages->SetTabIndex(option - 1);
    ChangementPage = false;
    Pages->show();
    const TypeTableauIndices& eleves = SelectionsParGenre()[4].Selection;
    TypeResponsablesEleve re;
    // The count is tested first, so Element(1) is not read on an empty selection. With no student
    // or no guardian record, both captions come from a default record.
    if (eleves.Nombre() == 0 || TResponsablesEleve::PourEleve(Base, eleves.Element(1), &re) == 0) re = {};
    Onglets[0]->SetCaption(orTexte(CiviliteNomResponsable(Base, re.Responsable1)));
    Onglets[1]->SetCaption(orTexte(CiviliteNomResponsable(Base, re.Responsable2)));
    Cible = Onglets[option - 1];
  }
  const std::string sansResponsable = TexteElevesSansResponsable(Base, SessionRencontreCourante(Base),
                                                                ContexteRencontres(Base).ClasseRencontreCourante);
  LabelSansSelection->SetCaption(orTexte(!sansResponsable.empty() ? sansResponsable : TraduireOuCle(CleSansSelection)));
  if (FicheInterieure) {
    if (QWidget* c = FicheInterieure->ControlePrincipal()) {
      // Qt hides a widget when its parent changes, so show() must follow setParent. On the panel
      // the control is then lowered beneath its siblings.
      c->setParent(Cible);
      c->show();
      if (Cible == Panneau) c->lower();
    }
    // Refreshed after the move, so the inner display works with its final parent and the current
    // option.
    FicheInterieure->Actualiser(0);
  }
  Disposer();
  Panneau->show();
}

// Page 0 stores option 1 and page 1 stores option 2; an index outside these two is ignored and
// leaves the option as it was.
void TFicheOngletsResponsable::ChoisirPage(int index) {
  if (index < 0 || index > 1) return;
  ContexteRencontres(Base).OptionResponsablesRencontre = static_cast<std::uint8_t>(index + 1);
  Afficher();
}

void TFicheOngletsResponsable::Disposer() {
  const QRect r = Panneau->rect();
  Pages->setGeometry(r);
  LabelSansSelection->setGeometry(r);
  if (FicheInterieure == nullptr || Cible == nullptr) return;
  // The control fills its actual parent, whose rectangle is smaller than the panel's when that
  // parent is a tab sheet.
  if (QWidget* c = FicheInterieure->ControlePrincipal()) c->setGeometry(Cible->rect());
}

// Reacts only to the sheet that currently holds the control, and still hands the event on to the
// base class.
bool TFicheOngletsResponsable::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Resize && o == Cible) Disposer();
  return TFormAffichageZOK::eventFilter(o, e);
}

void TFicheOngletsResponsable::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Once another parent has taken the panel, that parent sizes it and the form must leave its
  // geometry alone.
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

// The factory copies the two pointers and runs again at each Entrer, so the base and the services
// must outlive this display.
TFicheAffichageOngletGrilleResponsable::TFicheAffichageOngletGrilleResponsable(TNetBase* base,
                                                                               IServicesRencontres* services,
                                                                               QWidget* parent)
    : TFicheOngletsResponsable(
          base, [base, services] { return new TFicheGrilleRencontre(base, services); }, "FicAffOngletResponsableGrilleRencontreSansSelec3",
          parent) {}

TFicheAffichageOngletDisponibiliteResponsable::TFicheAffichageOngletDisponibiliteResponsable(
    TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFicheOngletsResponsable(
          base, [base, services] { return new TFicheAffIndisponibiliteRencontre(base, services); },
          "FicAffOngletResponsableDisponibiliteRencontreSansSelec3", parent) {}

TFicheAffichageOngletListeRencontreResponsable::TFicheAffichageOngletListeRencontreResponsable(
    TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFicheOngletsResponsable(
          base, [base, services] { return new TFicheAffichageListeRencontre(base, services, GenreElevesRencontre); },
          "FicAffOngletResponsableListeRencontreSansSelec3", parent) {}

void EnregistrerFichesOngletsResponsable(std::function<TNetBase*()> base) {
  EnregistrerFicheRencontre<TFicheAffichageOngletGrilleResponsable>("TFicheAffichageOngletGrilleResponsable", base);
  EnregistrerFicheRencontre<TFicheAffichageOngletDisponibiliteResponsable>("TFicheAffichageOngletDisponibiliteResponsable", base);
  EnregistrerFicheRencontre<TFicheAffichageOngletListeRencontreResponsable>(
      "TFicheAffichageOngletListeRencontreResponsable", base);
}

// These names must stay identical to the ones used at registration.
void RetirerFichesOngletsResponsable() {
  RetirerClasseFiche("TFicheAffichageOngletGrilleResponsable");
  RetirerClasseFiche("TFicheAffichageOngletDisponibiliteResponsable");
  RetirerClasseFiche("TFicheAffichageOngletListeRencontreResponsable");
}

}  // namespace brevanor
