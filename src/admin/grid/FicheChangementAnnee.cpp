/*
 * Lets the user choose the dates of a new school year and which data of the old one is kept, then
 * applies the choice to the base. The state lives in a TModeleChangementAnnee: clicks and date
 * changes go to the model, and Afficher then rewrites the controls from it, with EnAffichage set
 * so that its own writes do not come back as clicks. EditerOptionsChangementAnnee runs the window
 * and hands back the edited record with the modal result, 1 when the change was applied and 2 on
 * cancel. InstallerDialogueChangementAnnee makes this the dialog of the school-year page.
 */
#include "admin/grid/FicheChangementAnnee.h"

#include <QFont>
#include <cmath>
#include <utility>

#include "core/objects/Format.h"
#include "admin/grid/BoutonsFiches.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/parameters/models/PageAnneeScolaire.h"
#include "platform/Dates.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

using CA = TControleAnnee;

// Sizes in pixels. Labels, radios and boxes are fcaLigne - 4 = 16 high on rows of 20, which leaves
// 4 between them.
constexpr int fcaEcart = 12, fcaLargeur = 470, fcaLigne = 20, fcaRetrait = 18, fcaBouton = 85, fcaHauteurBouton = 25;

QString fcaCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// The record comes in const: the user's changes are read back through Modele().Record(), not
// through this argument.
TFicheChangementAnneeScolaire::TFicheChangementAnneeScolaire(TNetBase* base, const TypeChangementAnneeScolaire& record,
                                                             QWidget* owner)
    : TBVSkinFormArrondie(owner), Base(base),
      Etat(std::make_unique<TModeleChangementAnnee>(LireFaitsBaseAnnee(base), record)) {}

TFicheChangementAnneeScolaire* TFicheChangementAnneeScolaire::Creer(TNetBase* base,
                                                                   const TypeChangementAnneeScolaire& record) {
  // The controls are built by this registered function and not by the constructor, so it must be
  // registered before the window is created. The dynamic_cast makes it do nothing for a window of
  // another class.
  EnregistrerConstructeurFenetreArrondie("TFicheChangementAnneeScolaire", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChangementAnneeScolaire*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheChangementAnneeScolaire>(base, record);
}

// Places the groups from top to bottom with a running y. A panel that the model hides is still
// created but does not advance y, so the groups below close up. Radio groups are numbered 1
// courses, 2 councils, 3 periods, 4 subject constraints, 5 to 7 unavailabilities and 8 students;
// boxes pass 0, which is not used.
void TFicheChangementAnneeScolaire::FormCreate() {
  setObjectName("FicheChangementAnneeScolaire");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fcaCle("ficChangementAnneeScolaireTitre"));
  const TFaitsBaseAnnee& faits = Etat->Faits();
  const QMargins m = contentsMargins();
  const int x0 = m.left() + fcaEcart;
  int y = m.top() + fcaEcart;
  const auto libelle = [](QWidget* parent, const QString& texte, int x, int yy, int largeur, bool gras) {
    auto* l = new TBVLabel(parent);
    l->SetCaption(texte);
    if (gras) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
    l->setGeometry(x, yy, largeur, fcaLigne - 4);
    return l;
  };
  // One radio or box of the model, in its parent at (x, y).
  const auto controle = [this](QWidget* parent, CA c, bool radio, const QString& texte, int groupe, int x, int yy,
                               int largeur) {
    TBVCustomCBRB* w = nullptr;
    if (radio) {
      auto* r = new TBVSkinRadioButton(parent);
      r->GroupeIndex = groupe;
      w = r;
    } else {
      w = new TBVSkinCheckBox(parent);
    }
    w->SetCaption(texte);
    w->setGeometry(x, yy, largeur, fcaLigne - 4);
    // Afficher sets the checks itself; without this test, such a change could reach the model as a
    // user's click.
    w->OnClick = [this, c](QWidget*) {
      if (!EnAffichage) Cliquer(c);
    };
    // Indexed by the enumerator, which is how Afficher finds the widget of each model state. Each
    // enumerator must therefore be given to this lambda at most once.
    Controles[static_cast<std::size_t>(c)] = w;
    return w;
  };
  // Half a row is 470 / 2 - 10 = 225. The second column starts 20 further, at x0 + 245, and ends
  // at x0 + 470, the right edge.
  const int largeurDemi = fcaLargeur / 2 - 10;

  // The header: the base and its old year.
  LabelCreationBaseChgtAnnee = libelle(
      this,
      QString::fromStdString(
          Formater(TraduireOuCle("ficChangementAnneeScolaireLabelCreation"), {faits.NomBase}) + " " +
          Formater(TraduireOuCle("ficChangementAnneeScolaireDates"),
                   {std::to_string(platform::DecoderDate(faits.AncienDebut).Annee),
                    std::to_string(platform::DecoderDate(faits.AncienFin).Annee)})),
      x0, y, fcaLargeur, true);
  y += fcaLigne;
  libelle(this, fcaCle("ficChangementAnneeScolaireLabelParametrage1"), x0, y, fcaLargeur, false);
  y += fcaLigne - 4;
  libelle(this, fcaCle("ficChangementAnneeScolaireLabelParametrage2"), x0, y, fcaLargeur, false);
  y += fcaLigne + 4;

  // The new year.
  libelle(this, fcaCle("ficChangementAnneeScolaireNouvelleAnnee"), x0, y, fcaLargeur, true);
  y += fcaLigne;
  libelle(this, fcaCle("ficChangementAnneeScolaireDateDeDebut"), x0, y + 2, 100, false);
  DateDebutPicker = new TBVbsSkinDateEdit(this);
  DateDebutPicker->setObjectName("DateDebutPicker");
  DateDebutPicker->setGeometry(x0 + 100, y, 110, fcaLigne);
  libelle(this, fcaCle("ficChangementAnneeScolaireDateDeFin"), x0 + 240, y + 2, 100, false);
  DateFinPicker = new TBVbsSkinDateEdit(this);
  DateFinPicker->setObjectName("DateFinPicker");
  DateFinPicker->setGeometry(x0 + 340, y, 110, fcaLigne);
  DateDebutPicker->OnChange = [this](QWidget*) { DateDebutPickerChange(); };
  DateFinPicker->OnChange = [this](QWidget*) { DateFinPickerChange(); };
  y += fcaLigne + fcaEcart;

  libelle(this, fcaCle("ficChangementAnneeScolaireDonneesConservees"), x0, y, fcaLargeur, true);
  y += fcaLigne + 2;

  // Courses.
  LabelCours = libelle(this, fcaCle("ficChangementAnneeScolaireCours"), x0, y, fcaLargeur, true);
  y += fcaLigne;
  controle(this, CA::ConserverCours, true, fcaCle("ficChangementAnneeScolaireConserverCours"), 1, x0, y, largeurDemi);
  controle(this, CA::SupprimerCours, true, fcaCle("ficChangementAnneeScolaireSupprimerCours"), 1, x0 + largeurDemi + 20,
           y, largeurDemi);
  y += fcaLigne;
  // The boxes that refine the choice above are indented by 18 under it.
  const int xs = x0 + fcaRetrait;
  controle(this, CA::SeulementCoursSimples, false, fcaCle("ficChangementAnneeScolaireConserverSltCoursSimples"), 0, xs,
           y, fcaLargeur - fcaRetrait);
  y += fcaLigne;
  controle(this, CA::DepositionnerCours, false, fcaCle("ficChangementAnneeScolaireDepositionnerCours"), 0, xs, y,
           largeurDemi);
  controle(this, CA::EnleverSallesCours, false, fcaCle("ficChangementAnneeScolaireEnleverSallesCours"), 0,
           x0 + largeurDemi + 20, y, largeurDemi);
  y += fcaLigne;
  controle(this, CA::DepersonnaliserCoursComplexe, false,
           fcaCle("ficChangementAnneeScolaireDepersonnaliserCoursComplexes"), 0, xs, y, fcaLargeur - fcaRetrait);
  y += fcaLigne + 6;

  // Councils.
  PanelConseils = new QWidget(this);
  // Positions of the controls inside a panel count from the panel's corner, hence the 0 where the
  // window's own controls use x0.
  PanelConseils->setGeometry(x0, y, fcaLargeur, 2 * fcaLigne);
  libelle(PanelConseils, fcaCle("ficChangementAnneeScolaireConseils"), 0, 0, 120, true);
  controle(PanelConseils, CA::ConserverConseils, true, fcaCle("ficChangementAnneeScolaireConserverConseils"), 2, 120, 0,
           160);
  controle(PanelConseils, CA::SupprimerConseils, true, fcaCle("ficChangementAnneeScolaireSupprimerConseils"), 2, 290, 0,
           170);
  controle(PanelConseils, CA::DepositionnerConseils, false, fcaCle("ficChangementAnneeScolaireDepositionnerConseils"),
           0, 120 + fcaRetrait, fcaLigne, 300);
  // A visible panel takes 2 * 20 + 6 = 46 pixels; a hidden one takes none, and the next group
  // starts in its place.
  if (Etat->PanneauConseilsVisible()) y += 2 * fcaLigne + 6;
  PanelConseils->setVisible(Etat->PanneauConseilsVisible());

  // Calendars and periods.
  const bool plusieurs = Etat->AvecNomsCalendriers();
  PanelCalendriers = new QWidget(this);
  PanelCalendriers->setGeometry(x0, y, fcaLargeur, 4 * fcaLigne + 6);
  libelle(PanelCalendriers,
          fcaCle(plusieurs ? "ficChangementAnneeScolairePeriodesCalendriers" : "ficChangementAnneeScolairePeriodes"), 0,
          0, fcaLargeur, true);
  controle(PanelCalendriers, CA::ConserverPeriodes, true,
           fcaCle(plusieurs ? "ficChangementAnneeScolaireConserverPeriodesCalendriers"
                            : "ficChangementAnneeScolaireConserverPeriodes"),
           3, 0, fcaLigne, fcaLargeur);
  controle(PanelCalendriers, CA::SupprimerPeriodes, true,
           fcaCle(plusieurs ? "FicChangementAnneeScolaireSupprimerPeriodesCalendriers"
                            : "FicChangementAnneeScolaireSupprimerPeriodes"),
           3, 0, 2 * fcaLigne, fcaLargeur);
  // rang is 1 or 2 and reads faits.Periodes[rang - 1]. Both entries must exist even when the
  // second combo is hidden, since it is filled all the same.
  const auto combo = [&](int rang, int yy) {
    libelle(PanelCalendriers, fcaCle("FicChangementAnneeScolaireDeLaPeriode"), fcaRetrait, yy + 2, 90, false);
    auto* c = new TBVbsSkinComboBox(PanelCalendriers);
    c->setObjectName(rang == 1 ? "ComboPeriodeCalendrier1" : "ComboPeriodeCalendrier2");
    c->setGeometry(fcaRetrait + 90, yy, 150, fcaLigne);
    const TPeriodesCalendrierAnnee& p = faits.Periodes[static_cast<std::size_t>(rang - 1)];
    for (const std::string& nom : p.Noms) c->addItem(QString::fromStdString(nom));
    if (plusieurs)
      libelle(PanelCalendriers,
              QString::fromStdString(TraduireOuCle("FicChangementAnneeScolaireDuCalendrier") + " " + p.NomCalendrier),
              fcaRetrait + 250, yy + 2, fcaLargeur - fcaRetrait - 250, false);
    // Connected after the items are added: a QComboBox selects its first item when it is filled
    // from empty, and that change would otherwise reach the model as a user's choice.
    QObject::connect(c, &QComboBox::currentIndexChanged, this, [this, rang](int i) {
      if (!EnAffichage) ComboPeriodeChange(rang, i);
    });
    return c;
  };
  ComboPeriodeCalendrier1 = combo(1, 3 * fcaLigne);
  ComboPeriodeCalendrier2 = combo(2, 4 * fcaLigne + 4);
  // Only the combo is hidden here, not its labels; the panel's height set below cuts those off.
  // Both combos exist in either case, so Afficher uses them without a null test.
  ComboPeriodeCalendrier2->setVisible(Etat->Combo2Visible());
  if (Etat->PanneauCalendriersVisible()) {
    // With one combo the height is 4 * 20 + 2 = 82, which ends above the second row's labels at 86
    // and so hides them. With two it is 5 * 20 + 4 + 2 = 106, just below the second combo, which
    // ends at 104.
    const int hauteur = (Etat->Combo2Visible() ? 5 * fcaLigne + 4 : 4 * fcaLigne) + 2;
    PanelCalendriers->setFixedHeight(hauteur);
    y += hauteur + 6;
  }
  PanelCalendriers->setVisible(Etat->PanneauCalendriersVisible());

  // Subject constraints.
  libelle(this, fcaCle("FicChangementAnneeScolaireContraintesMatieres"), x0, y, fcaLargeur, true);
  y += fcaLigne;
  controle(this, CA::ConserverContraintesMatieres, true,
           fcaCle("FicChangementAnneeScolaireConserverContraintesMatieres"), 4, x0, y, largeurDemi);
  controle(this, CA::ReinitialiserContraintesMatieres, true,
           fcaCle("FicChangementAnneeScolaireReinitialiserContraintesMatieres"), 4, x0 + largeurDemi + 20, y,
           largeurDemi);
  y += fcaLigne + 6;

  // Unavailabilities: one row of radios per kind of resource.
  LabelIndisponibilites = libelle(this, fcaCle("FicChangementAnneeScolaireIndisponibiilites"), x0, y, fcaLargeur, true);
  y += fcaLigne;
  // Three equal columns after the 100 pixels of the row's title: (470 - 100) / 3 = 123, rounded
  // down.
  const int xr = x0 + 100, lr = (fcaLargeur - 100) / 3;
  // Adds one row and moves y down by itself. With trois false the middle radio is left out but the
  // third keeps its column, so the removal choices stay aligned from row to row.
  const auto rangee = [&](const char* cle, std::array<CA, 3> c, int groupe, bool trois) {
    libelle(this, fcaCle(cle), x0, y, 100, false);
    controle(this, c[0], true, fcaCle("FicChangementAnneeScolaireConserverIndispos"), groupe, xr, y, lr);
    if (trois)
      controle(this, c[1], true, fcaCle("FicChangementAnneeScolaireReinitialiserSelonGrilleStd"), groupe, xr + lr, y, lr);
    controle(this, c[2], true, fcaCle("FicChangementAnneeScolaireSupprimerIndispos"), groupe, xr + 2 * lr, y, lr);
    y += fcaLigne;
  };
  rangee("FicChangementAnneeScolaireIndispoProfs",
         {CA::ConserverIndisposProfs, CA::ReinitialiserIndisposProfs, CA::SupprimerIndisposProfs}, 5, true);
  rangee("FicChangementAnneeScolaireIndisposClasses",
         {CA::ConserverIndisposClasses, CA::ReinitialiserIndisposClasses, CA::SupprimerIndisposClasses}, 6, true);
  // Rooms have no reset to the standard grid. CA::Nombre only fills the middle place and must not
  // reach controle, which would use it as an index into Controles; trois at false ensures that.
  rangee("FicChangementAnneeScolaireIndisposSalles",
         {CA::ConserverIndisposSalles, CA::Nombre, CA::SupprimerIndisposSalles}, 7, false);
  y += 6;

  // Resource constraints.
  libelle(this, fcaCle("FicChangementAnneeScolaireContraintesRessources"), x0, y, fcaLargeur, true);
  y += fcaLigne;
  controle(this, CA::SupprimerProfs, false, fcaCle("FicChangementAnneeScolaireSupprimerProfs"), 0, x0, y, largeurDemi);
  controle(this, CA::SupprimerRessClasses, false, fcaCle("FicChangementAnneeScolaireSupprimerRessClasses"), 0,
           x0 + largeurDemi + 20, y, largeurDemi);
  y += fcaLigne + 6;

  // Students.
  PanelEleves = new QWidget(this);
  PanelEleves->setGeometry(x0, y, fcaLargeur, 3 * fcaLigne);
  libelle(PanelEleves, fcaCle("FicChangementAnneeScolaireEleves"), 0, 0, fcaLargeur, true);
  controle(PanelEleves, CA::ElevesDansClasse, true, fcaCle("FicChangementAnneeScolaireElevesDansClasse"), 8, 0,
           fcaLigne, largeurDemi);
  controle(PanelEleves, CA::ElevesHistorique, true, fcaCle("FicChangementAnneeScolaireElevesHistorique"), 8,
           largeurDemi + 20, fcaLigne, largeurDemi);
  controle(PanelEleves, CA::SupprimerEleves, true, fcaCle("FicChangementAnneeScolaireSupprimerEleves"), 8, 0, 2 * fcaLigne,
           largeurDemi);
  controle(PanelEleves, CA::IgnorerElevesSortis, false,
           fcaCle("FicChangementAnneeScolaireIgnorerElevesSortis"), 0, largeurDemi + 20, 2 * fcaLigne,
           largeurDemi);
  // Same rule as for the councils: the 3 * 20 + 6 = 66 pixels count only when the panel is shown.
  if (Etat->PanneauElevesVisible()) y += 3 * fcaLigne + 6;
  PanelEleves->setVisible(Etat->PanneauElevesVisible());

  // The buttons, right-aligned.
  y += 4;
  const int droite = x0 + fcaLargeur;
  // y is captured by value, so this lambda must be created after the last change of y that the
  // buttons depend on.
  const auto bouton = [this, y](const char* objet, const char* cle, int x) {
    return CreerBoutonFiche(this, objet, fcaCle(cle), x, y, fcaBouton, fcaHauteurBouton);
  };
  BtnAnnuler = bouton("BtnAnnuler", "ficChangementAnneeScolaireAnnuler", droite - fcaBouton);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) { BtnAnnulerClick(); };
  // Placed from the right edge: cancel starts at droite - 85, and this button at droite - 178,
  // which leaves a gap of 8.
  BtnValider = bouton("BtnValider", "ficChangementAnneeScolaireValider", droite - 2 * fcaBouton - 8);
  BtnValider->OnClick = [this](QWidget*) {
    // The window closes only when the change was applied. On a failure it stays open with the
    // options as they are, and the user can change them or cancel.
    if (BtnValiderClick() == 1) {
      ModalResult = 1;
      hide();
    }
  };
  y += fcaHauteurBouton + fcaEcart;
  SetClientWidth(fcaEcart + fcaLargeur + fcaEcart);
  // y started from the top margin, which is not part of the client height and is taken off here.
  // The width is 12 + 470 + 12 = 494.
  SetClientHeight(y - m.top());
  // The first fill comes last because Afficher uses the pickers, the combos and the two title
  // labels without testing them for null.
  Afficher();
}

// Rewrites the whole window and not just the control that changed, since one choice may change the
// check or the availability of others in the model.
void TFicheChangementAnneeScolaire::Afficher() {
  // The previous value is kept and put back at the end, so a nested call does not clear the flag
  // while an outer one is still writing.
  const bool avant = std::exchange(EnAffichage, true);
  // The date handlers have no EnAffichage test and call Afficher themselves, so the dates must be
  // written without raising their change event.
  DateDebutPicker->SetDateSansEvenement(Etat->Record().NouveauPremier);
  DateFinPicker->SetDateSansEvenement(Etat->Record().NouveauDernier);
  for (std::size_t k = 0; k < NombreControlesAnnee; ++k) {
    // Some enumerators have no radio or box, such as those of the two period combos, which are
    // enabled separately below.
    if (Controles[k] == nullptr) continue;
    const TEtatControleAnnee& e = Etat->Etat(static_cast<CA>(k));
    Controles[k]->SetCoche(e.Coche);
    Controles[k]->setEnabled(e.Actif);
  }
  ComboPeriodeCalendrier1->setEnabled(Etat->Etat(CA::PeriodeCalendrier1).Actif);
  ComboPeriodeCalendrier2->setEnabled(Etat->Etat(CA::PeriodeCalendrier2).Actif);
  LabelCours->setEnabled(Etat->TitreCoursActif());
  LabelIndisponibilites->setEnabled(Etat->TitreIndisposActif());
  EnAffichage = avant;
  update();
}

void TFicheChangementAnneeScolaire::Cliquer(TControleAnnee c) {
  // The model decides first; the redraw then also corrects the clicked control if the model kept
  // another state than the one the click gave it.
  Etat->Cliquer(c);
  Afficher();
}

void TFicheChangementAnneeScolaire::ComboPeriodeChange(int calendrier, int index) {
  // No redraw follows, as the combo already shows the choice. calendrier is 1 or 2, the rang given
  // when the combo was built.
  Etat->ChoisirPeriode(calendrier, index);
}

void TFicheChangementAnneeScolaire::DateDebutPickerChange() {
  const double d = DateDebutPicker->Date();
  // A picker value of 0 or below is passed as -1: 0 becomes -1, while 45000 goes through
  // unchanged. After a refusal the message is shown first, and Afficher then puts back the date
  // that the record holds.
  if (!Etat->ChangerDebut(d > 0 ? d : -1))
    (void)AfficherMessageDonnees(Base->Contexte(), TraduireOuCle("FicChangementAnneeScolaireDateInvalide"));
  Afficher();
}

void TFicheChangementAnneeScolaire::DateFinPickerChange() {
  const double d = DateFinPicker->Date();
  // Follows the same path as the start date. Afficher rewrites both pickers, so if the model moves
  // the other date too, that shows as well.
  if (!Etat->ChangerFin(d > 0 ? d : -1))
    (void)AfficherMessageDonnees(Base->Contexte(), TraduireOuCle("FicChangementAnneeScolaireDateInvalide"));
  Afficher();
}

int TFicheChangementAnneeScolaire::BtnValiderClick() {
  const TFaitsBaseAnnee& f = Etat->Faits();
  // The old year's dates are those read from the base when the window was built. The result 0
  // tells the button's handler to leave the window open.
  return AppliquerChangementAnnee(Base, Etat->Record(), f.AncienDebut, f.AncienFin) ? 1 : 0;
}

void TFicheChangementAnneeScolaire::BtnAnnulerClick() {
  // Closes without calling AppliquerChangementAnnee, so the base is left as it was.
  ModalResult = 2;
  hide();
}

int EditerOptionsChangementAnnee(TNetBase* base, TypeChangementAnneeScolaire& record, bool initialiser) {
  // Without a base the answer is the same as a cancel, and it comes before the base's context is
  // used below.
  if (base == nullptr) return 2;
  // With initialiser true the record is first filled with starting options based on the context's
  // current time; with false the caller's options are shown as given.
  if (initialiser) InitialiserOptionsChangementAnnee(base, base->Contexte()->Maintenant(), record);
  std::unique_ptr<TFicheChangementAnneeScolaire> fiche(TFicheChangementAnneeScolaire::Creer(base, record));
  const int resultat = fiche->Executer();
  // Copied back whatever the result, even after a cancel, so a caller must look at the returned
  // value before it relies on the record.
  record = fiche->Modele().Record();
  return resultat;
}

void InstallerDialogueChangementAnnee(TContexteApplication& contexte) {
  // The context is captured by reference and must outlive the installed function. The current base
  // is read at each call, so a base opened later is the one edited, and with none the page
  // receives 2.
  DialoguesAnneeScolaire(contexte).ChangementAnnee = [&contexte](TypeChangementAnneeScolaire& r) {
    return EditerOptionsChangementAnnee(contexte.BaseCourante(), r, false);
  };
}

}  // namespace brevanor
