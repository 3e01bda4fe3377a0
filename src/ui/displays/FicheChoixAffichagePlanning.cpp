/*
 * Shows the dialog that sets which information the planning's blocks display for each kind of
 * resource, in which order and by which colouring, and supplies the application answers and
 * refresh calls declared for it. A control's event goes through Transmettre to ModeleFiche, and
 * Afficher then copies the model's state back into the controls, so the model and not the widgets
 * holds the truth. The list owns no rows either: its data events move a cursor in the model, and
 * the cell painters read the entry under that cursor. FormCreate has to run first, then the skin
 * initialisation, which adds the arrows and triggers the first display, and only then the modal
 * run.
 */
#include "ui/displays/FicheChoixAffichagePlanning.h"

#include <QPainter>
#include <algorithm>
#include <memory>

#include "engine/models/SourcesModelesBase.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {

// The base's switch of the teacher's discipline in the grids' title bars (a boolean of the
// settings record, by genre).

constexpr int choixAffLargeur = 262, choixAffMarge = 8, choixAffSeparateur = 2;
constexpr int choixAffHauteurLibelle = 16, choixAffHauteurCase = 18, choixAffLargeurCombo = 180, choixAffHauteurCombo = 21;
constexpr int choixAffLargeurCoche = 25, choixAffLargeurLibelle = 130, choixAffHauteurTitre = 20;
constexpr int choixAffLargeurBouton = 75, choixAffHauteurBouton = 25;
constexpr TColor choixAffGris = 0x808080, choixAffNoir = 0x000000, choixAffBlanc = 0xFFFFFF;

QString choixAffCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// --- The choices as the grids read them -----------------------------------------------------------

std::vector<TChoixAffichagePlanning> TChoixAffichagePlanningGrilles::Choix(std::uint8_t genreGrille) {
  // Entries come back in the order the model keeps them, with those switched off included, so the
  // reader must test Affiche itself.
  std::vector<TChoixAffichagePlanning> choix;
  // Grid genre 3 is looked up under GenreChoixClasses; any other genre is used directly as the
  // choice genre, so the two numberings have to agree everywhere except at 3.
  for (const TChoixInformation& c : ChoixLus.ChoixDuGenre(genreGrille == 3 ? GenreChoixClasses : genreGrille))
    choix.push_back({c.Information, c.Affiche});
  return choix;
}

// --- The program's answers ------------------------------------------------------------------------

bool TApplicationChoixAffichagePlanningProgramme::AvecSites() { return SitesGeresBase(Contexte, NumeroBase); }

bool TApplicationChoixAffichagePlanningProgramme::PlanningOuvert() { return FicheAffPlanningOuverte(); }

bool TApplicationChoixAffichagePlanningProgramme::GrilleZoomOuverte() { return FicheAffGrilleZoomOuverte(); }

bool TApplicationChoixAffichagePlanningProgramme::AfficherDisciplineDansTitres() {
  // The base is looked up again at each call and no pointer to it is kept. An absent base, or one
  // that is not a TNetBaseZoK, reads as false.
  auto* base = dynamic_cast<TNetBaseZoK*>(Contexte.BaseExistante(NumeroBase));
  return base != nullptr && base->Infos().AfficherDiscipline() != 0;
}

void TApplicationChoixAffichagePlanningProgramme::DefinirAfficherDisciplineDansTitres(bool valeur) {
  auto* base = dynamic_cast<TNetBaseZoK*>(Contexte.BaseExistante(NumeroBase));
  if (base == nullptr) return;
  // This must stay a named local: it then lives until after SetAfficherDiscipline has returned,
  // while an unnamed temporary would be destroyed at the end of its own statement, before the
  // setting is written.
  const TBaseCouranteTemporaire courante(&Contexte, NumeroBase);
  // A refusal leaves the setting as it was.
  (void)SetAfficherDiscipline(Contexte, base->Infos(), valeur);
}

bool TApplicationChoixAffichagePlanningProgramme::ModeConsultation() {
  return DialogueEnConsultation(Contexte.BaseExistante(NumeroBase));
}

void TApplicationChoixAffichagePlanningProgramme::MettreAJourTitresZoks() {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  // The pointer is used only when the search succeeds; with no such display found, the call does
  // nothing.
  if (TrouverInterfaceurAffGrilleZoom(zoom)) zoom->ExecuterTraitement(TtMiseAJoutTitreZoks, nullptr, false);
}

void TApplicationChoixAffichagePlanningProgramme::RafraichirGrillesAffichageCourant() {
  // Both the work groups and the current display can be absent, in which case nothing is
  // refreshed.
  if (TGroupesDeTravailApp* groupes = EtatAffichages().Groupes)
    if (TFormAffichageZOK* fiche = groupes->FicheAffichageCourante()) fiche->RafraichirGrilles();
}

void TApplicationChoixAffichagePlanningProgramme::ActualiserAffichageCourant() {
  // Same path as RafraichirGrillesAffichageCourant, but it calls Actualiser with option 0 on the
  // display instead of refreshing only its grids.
  if (TGroupesDeTravailApp* groupes = EtatAffichages().Groupes)
    if (TFormAffichageZOK* fiche = groupes->FicheAffichageCourante()) fiche->Actualiser(0);
}

void TApplicationChoixAffichagePlanningProgramme::RedessinerBlocsPlanning() {
  TInterfaceurAffPlanning* planning = nullptr;
  if (TrouverInterfaceurAffPlanning(planning))
    if (TGrilleZoom* grille = planning->Grille()) grille->RepeindreBlocs();
}

std::uint8_t TApplicationChoixAffichagePlanningProgramme::GenreAffichageCourant() {
  // The namespace qualifier is required: unqualified, the name would resolve to this method and
  // recurse without end.
  return brevanor::GenreAffichageCourant();
}

// --- The dialog -----------------------------------------------------------------------------------

TFicheChoixAffichagePlanning::TFicheChoixAffichagePlanning(TEtatChoixAffichagePlanning& etat,
                                                           IApplicationChoixAffichagePlanning& application,
                                                           QWidget* owner)
    : TBVSkinFormArrondie(owner), ModeleFiche(etat, application) {}

// The constructor only binds the state and the application; the controls are made by FormCreate,
// through the callback registered here. The registration precedes the creation, and the callback
// receives the base window type, hence the cast back before the call.
TFicheChoixAffichagePlanning* TFicheChoixAffichagePlanning::Creer(TEtatChoixAffichagePlanning& etat,
                                                                  IApplicationChoixAffichagePlanning& application) {
  EnregistrerConstructeurFenetreArrondie("TFicheChoixAffichagePlanning", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChoixAffichagePlanning*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheChoixAffichagePlanning>(etat, application);
}

// The single way for a control's event to reach the model. The model acts first and Afficher then
// redraws the whole dialog, so a handler never has to update other controls itself. Events raised
// while Afficher is writing to the controls are dropped, otherwise setting the combo's index would
// come back here as a user's choice.
template <class F>
void TFicheChoixAffichagePlanning::Transmettre(F&& evenement) {
  if (EnAffichage) return;
  ProtegerGestionnaire([&] {
    evenement(ModeleFiche);
    Afficher();
  });
}

// Creates the controls once and connects them, leaving nearly all geometry to AjusterTaille. The
// two arrow buttons are not made here but in BVSkinFormArrondiePostInitSkinData, so code that can
// run in between has to accept them as null.
void TFicheChoixAffichagePlanning::FormCreate() {
  setObjectName("FicheChoixAffichagePlanning");
  SetAide(false);
  SetFermer(true);
  SetClientWidth(choixAffLargeur);
  // The model is prepared before the first caption is set, since PlanningOuvert chooses between
  // two texts and Entree gives the combo's starting index below.
  ModeleFiche.Creer();
  const TModeleChoixAffichagePlanning& m = ModeleFiche;
  SetCaption(choixAffCle(m.PlanningOuvert ? "FicChoixAffichagePlanningEnTete2" : "FicChoixAffichagePlanningEnTete"));

  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = CreerControleNomme<TBVSkinPanel>(parent, nom, {});
    p->SetBevelOuter(bvNone);
    return p;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const QString& texte) {
    TBVLabel* l = CreerLibelleFiche(parent, nom, {});
    l->SetCaption(texte);
    return l;
  };
  const QMargins marges = contentsMargins();
  PanelGenres = panneau(this, "PanelGenres");
  PanelGenres->move(marges.left(), marges.top());
  // AjusterTaille addresses the separators by creation order, one less than the number in the
  // name: PanelSeparateur1 is Separateurs[0] and PanelSeparateur4 is Separateurs[3]. A separator
  // inserted between two others shifts the later indexes there.
  const auto separateur = [&](int n) {
    TBVSkinPanel* s = panneau(PanelGenres, ("PanelSeparateur" + std::to_string(n)).c_str());
    Separateurs.push_back(s);
  };

  PanelChoixInfos = panneau(PanelGenres, "PanelChoixInfos");
  LabelChoix = libelle(PanelChoixInfos, "LabelChoix",
                       choixAffCle(m.PlanningOuvert ? "FicChoixAffichagePlanningChoix2" : "FicChoixAffichagePlanningChoix"));
  // The combo's index is handed to ChangerGenre and compared with the model's Entree, so the order
  // of these four items must stay the order the model uses for its entries.
  ComboChoixRessource = CreerControleNomme<TBVbsSkinComboBox>(PanelChoixInfos, "ComboChoixRessource", {});
  for (std::uint8_t genre : {GenreChoixProfesseurs, GenreChoixGroupes, GenreChoixClasses, GenreChoixSalles})
    ComboChoixRessource->addItem(QString::fromStdString(LibelleGenreChoixPlanning(genre)));
  // Set before the signal is connected. The other way round, the change could run Afficher while
  // the list and the later panels do not exist yet.
  ComboChoixRessource->setCurrentIndex(m.Entree);
  QObject::connect(ComboChoixRessource, &QComboBox::currentIndexChanged, this, [this](int entree) {
    Transmettre([entree](TModeleChoixAffichagePlanning& x) { x.ChangerGenre(entree); });
  });
  separateur(1);

  PanelListes = panneau(PanelGenres, "PanelListes");
  LabelCours = libelle(PanelListes, "LabelCours", choixAffCle("FicChoixAffichagePlanningCours"));
  LabelCours2 = libelle(PanelListes, "LabelCours2", choixAffCle("FicChoixAffichagePlanningCours2"));
  ListGenres = new TBVSkinListe(PanelListes);
  ListGenres->setObjectName("ListGenres");
  ListGenres->SetScrollBars(ssVertical);
  ListGenres->SetFixedCols(0);
  ListGenres->SetFixedRows(1);
  ListGenres->SetZoKOptions(AvecModification);
  ListGenres->ListeInterne()->Editable = false;
  ListGenres->ListeInterne()->SetDefaultRowHeight(HauteurLigne);
  // The list reads its rows through its data events.
  ListGenres->SurAccederAuPremier = [this](QWidget*, TListCoord c) {
    // Turns a list row into the model's numbering, which starts at 1: with one fixed row, list row
    // 1 gives 1 - 1 + 1 = 1 and the title row gives 0.
    return ModeleFiche.AccederAuPremier(c.Y - ListGenres->FixedRows() + 1);
  };
  ListGenres->SurAvancer = [this](QWidget*, TListCoord) { return ModeleFiche.Avancer(); };
  // The model has a single cursor, which the painters read through Courant(). Saving and restoring
  // it lets the list walk the rows again without losing the entry it was on.
  ListGenres->SurSauverPointeurs = [this](QWidget*) { ModeleFiche.SauverPointeurs(); };
  ListGenres->SurRestaurerPointeurs = [this](QWidget*) { ModeleFiche.RestaurerPointeurs(); };
  ListGenres->OnClick = [this](QWidget*) {
    // An empty selection is sent as row 0, the value Afficher also takes as no selected row.
    const int ligne = static_cast<int>(ListGenres->NombreLignesSelectionnees() > 0 ? ListGenres->LigneSelectionnee(1) : 0);
    Transmettre([ligne](TModeleChoixAffichagePlanning& x) { x.Selectionner(ligne); });
  };
  ListGenres->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ListGenresMouseUp(x, y);
  };
  CocheVerte = ImageParNom("CocheVerte");
  separateur(2);

  PanelChoixCouleurs = panneau(PanelGenres, "PanelChoixCouleurs");
  LabelCouleurs = libelle(PanelChoixCouleurs, "LabelCouleurs", choixAffCle("FicChoixAffichagePlanningAfficherLesCouleurs"));
  // Both buttons share one handler that reads RadioButtonSites at the moment of the click. The
  // first button can therefore be built before that member is assigned, and a click on either
  // sends the same yes or no.
  const auto radio = [this](const char* nom, const char* cle) {
    auto* r = CreerControleNomme<TBVSkinRadioButton>(PanelChoixCouleurs, nom, {});
    r->SetCaption(choixAffCle(cle));
    r->OnClick = [this](QWidget*) {
      const bool sites = RadioButtonSites->Checked();
      Transmettre([sites](TModeleChoixAffichagePlanning& x) { x.ChoisirCouleurSites(sites); });
    };
    return r;
  };
  RadioButtonMatieres = radio("RadioButtonMatieres", "FicChoixAffichagePlanningMatieres");
  RadioButtonSites = radio("RadioButtonSites", "FicChoixAffichagePlanningSites");
  separateur(3);

  PanelTitre = panneau(PanelGenres, "PanelTitre");
  LabelTitre = libelle(PanelTitre, "LabelTitre", choixAffCle("FicChoixAffichagePlanningTitre"));
  CheckBoxDiscipline = CreerControleNomme<TBVSkinCheckBox>(PanelTitre, "CheckBoxDiscipline", {});
  CheckBoxDiscipline->SetCaption(choixAffCle("FicChoixAffichagePlanningTitre2"));
  CheckBoxDiscipline->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxDiscipline->Checked();
    Transmettre([coche](TModeleChoixAffichagePlanning& x) { x.DefinirDiscipline(coche); });
  };

  PanelSalles = panneau(PanelGenres, "PanelSalles");
  // The last argument is a mask and not a rank: 1, 2 and 4, the same bits Afficher tests in
  // OptionsSalles. A further option would need the next free bit, 8.
  const auto optionSalles = [this](const char* nom, const char* cle, std::uint8_t bit) {
    auto* c = CreerControleNomme<TBVSkinCheckBox>(PanelSalles, nom, {});
    c->SetCaption(choixAffCle(cle));
    c->OnClick = [this, c, bit](QWidget*) {
      const bool coche = c->Checked();
      Transmettre([bit, coche](TModeleChoixAffichagePlanning& x) { x.DefinirOptionSalles(bit, coche); });
    };
    return c;
  };
  CBGroupesDeSalles = optionSalles("CBGroupesDeSalles", "FicChoixAffichagePlanningGroupesDeSalles", 1);
  CBSallesDeGroupes = optionSalles("CBSallesDeGroupes", "FicChoixAffichagePlanningSallesDeGroupes", 2);
  CBSallesSimples = optionSalles("CBSallesSimples", "FicChoixAffichagePlanningSallesSimples", 4);
  separateur(4);

  PanelBouton = panneau(PanelGenres, "PanelBouton");
  BtnFermer = CreerControleNomme<TBVbsSkinButton>(PanelBouton, "BtnFermer", {});
  BtnFermer->UseSkinSize = false;
  BtnFermer->SetCaption(choixAffCle("FicChoixAffichagePlanningFermer"));
  BtnFermer->Cancel = true;
  // Closing bypasses Transmettre, as there is nothing left to redraw. The modal result and the
  // hiding stand outside the protected call, after the model has been told.
  BtnFermer->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([&] { ModeleFiche.Fermer(); });
    ModalResult = 2;
    hide();
  };
  OnPostInitSkinData = [this](TBVbsSkinData* d) { BVSkinFormArrondiePostInitSkinData(d); };
  ConstruireColonnes();
}

void TFicheChoixAffichagePlanning::BVSkinFormArrondiePostInitSkinData(TBVbsSkinData* skin) {
  // The arrows are created on the first pass only, so a later skin initialisation recolours the
  // separators without adding a second pair of buttons.
  if (BtnUp == nullptr) {
    BtnUp = ListGenres->AjouterBouton(true, 0);
    BtnDown = ListGenres->AjouterBouton(true, 1);
    BtnUp->setObjectName("BtnUp");
    BtnDown->setObjectName("BtnDown");
    BtnUp->ChargerImageBouton("FlecheVersLeHautPourListe");
    BtnDown->ChargerImageBouton("FlecheVersLeBasPourListe");
    BtnUp->OnClick = [this] { Transmettre([](TModeleChoixAffichagePlanning& x) { x.Monter(); }); };
    BtnDown->OnClick = [this] { Transmettre([](TModeleChoixAffichagePlanning& x) { x.Descendre(); }); };
  }
  // A null skin is accepted: AfficherChoixAffichagePlanning passes one when the application has no
  // main skin, and a predefined colour set then supplies the separators' colour.
  const TColor separation = skin != nullptr ? skin->SkinJeuxCouleurs().Foncee : JeuCouleursPredefini(3).Foncee;
  for (TBVSkinPanel* s : Separateurs) s->SetColor(separation);
  // Choosing the entry already current makes the model reload that kind and, through Transmettre,
  // runs Afficher. This gives the controls their first contents and the dialog its size.
  Transmettre([](TModeleChoixAffichagePlanning& x) { x.ChangerGenre(x.Entree); });
}

// Existing columns are removed first, so the method can be run again. The painters drop the column
// number because each serves one column, and the tick column gets an empty title painter. The name
// "1" is also what ListGenresMouseUp compares with to recognise the tick column.
void TFicheChoixAffichagePlanning::ConstruireColonnes() {
  ListGenres->SupprimerColonnes();
  const TPeintreCellule coche = [this](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
    PeindreCoche(l, r, rect);
  };
  const TPeintreCellule libelle = [this](TZoKCustomList* l, int, int r, TListZoKDrawState etat, TRect& rect) {
    PeindreLibelle(l, r, etat, rect);
  };
  const TPeintreCellule titre = [this](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, rect);
  };
  const TPeintreCellule vide = [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {};
  ListGenres->AjouterColonne("1", choixAffLargeurCoche, {}, {}, coche, {}, vide);
  ListGenres->AjouterColonne("2", choixAffLargeurLibelle, {}, {}, libelle, {}, titre);
  ListGenres->SetHauteurLigne(0, choixAffHauteurTitre);
}

void TFicheChoixAffichagePlanning::Afficher() {
  // Raised for the whole copy and lowered near the end. A return added in between would have to
  // lower it too, since Transmettre ignores events as long as it is set.
  EnAffichage = true;
  const TModeleChoixAffichagePlanning& m = ModeleFiche;
  // Follows a change of entry made by the model. The signal this emits does reach the connected
  // handler, where EnAffichage stops it.
  if (ComboChoixRessource->currentIndex() != m.Entree) ComboChoixRessource->setCurrentIndex(m.Entree);
  // The visibility of these two panels is settled before AjusterTaille, which leaves hidden panels
  // out of the stack.
  PanelTitre->setVisible(m.PanelTitreVisible);
  PanelSalles->setVisible(m.PanelSallesVisible);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelCouleurs, RadioButtonMatieres, RadioButtonSites})
    DefinirActivation(w, m.CouleurActive);
  RadioButtonMatieres->SetCoche(!m.CouleurSites);
  RadioButtonSites->SetCoche(m.CouleurSites);
  CheckBoxDiscipline->SetCoche(m.Discipline);
  DefinirActivation(CheckBoxDiscipline, m.DisciplineActive);
  // OptionsSalles combines the three boxes: a value of 5 is 4 + 1, so CBGroupesDeSalles and
  // CBSallesSimples are ticked and CBSallesDeGroupes is not.
  CBGroupesDeSalles->SetCoche((m.OptionsSalles & 1) != 0);
  CBSallesDeGroupes->SetCoche((m.OptionsSalles & 2) != 0);
  CBSallesSimples->SetCoche((m.OptionsSalles & 4) != 0);
  // The rows, the selection and the arrows.
  ListGenres->SetRowCount(1 + m.NombreLignes());
  // The selection is rebuilt from the model after the row count is set, so that the row to select
  // already exists. Row 0 leaves the list without a selection.
  ListGenres->ViderSelection();
  if (m.LigneSelectionnee > 0) ListGenres->SelectionnerLigne(m.LigneSelectionnee);
  if (BtnUp != nullptr) BtnUp->setEnabled(m.FlecheHaut);
  if (BtnDown != nullptr) BtnDown->setEnabled(m.FlecheBas);
  AjusterTaille();
  ListGenres->Invalidate();
  EnAffichage = false;
  update();
}

// Works from the inside out: each panel's children are placed and the panel sized to them, then
// the panels are stacked and the window takes the total height. It runs at each Afficher because
// the number of rows and the shown panels change with the kind.
void TFicheChoixAffichagePlanning::AjusterTaille() {
  const int largeur = choixAffLargeur;
  // The kind's combo under its label.
  LabelChoix->setGeometry(choixAffMarge, 6, largeur - 2 * choixAffMarge, choixAffHauteurLibelle);
  // QRect::bottom() is the last row inside the rectangle, top + height - 1. The label at 6 with
  // height 16 ends at 21, so the combo starts at 24, leaving two free rows between them.
  ComboChoixRessource->setGeometry(choixAffMarge, LabelChoix->geometry().bottom() + 3, choixAffLargeurCombo,
                                   choixAffHauteurCombo);
  // With the combo at 24 and 21 high, its bottom is 44, and the panel is 44 + 1 + 6 = 51 high.
  PanelChoixInfos->resize(largeur, ComboChoixRessource->geometry().bottom() + 1 + 6);
  // The list at the size its rows and columns need, under its captions.
  LabelCours->setGeometry(choixAffMarge, 6, largeur - 2 * choixAffMarge, choixAffHauteurLibelle);
  LabelCours2->setGeometry(choixAffMarge, LabelCours->geometry().bottom() + 1, largeur - 2 * choixAffMarge,
                           choixAffHauteurLibelle);
  const int largeurListe = ListGenres->LargeurNecessaire();
  // Centred across the dialog. The second caption runs from 22 to 37, which puts the list at 37 +
  // 1 + 4 = 42.
  ListGenres->setGeometry((largeur - largeurListe) / 2, LabelCours2->geometry().bottom() + 1 + 4, largeurListe,
                          ListGenres->HauteurNecessaire());
  PanelListes->resize(largeur, ListGenres->geometry().bottom() + 1 + choixAffMarge);
  LabelCouleurs->setGeometry(choixAffMarge, 6, largeur - 2 * choixAffMarge, choixAffHauteurLibelle);
  RadioButtonMatieres->setGeometry(2 * choixAffMarge, 24, largeur - 3 * choixAffMarge, choixAffHauteurCase);
  RadioButtonSites->setGeometry(2 * choixAffMarge, 44, largeur - 3 * choixAffMarge, choixAffHauteurCase);
  PanelChoixCouleurs->resize(largeur, 68);
  LabelTitre->setGeometry(choixAffMarge, 6, largeur - 2 * choixAffMarge, choixAffHauteurLibelle);
  CheckBoxDiscipline->setGeometry(2 * choixAffMarge, 24, largeur - 3 * choixAffMarge, choixAffHauteurCase);
  PanelTitre->resize(largeur, 48);
  int y = 6;
  for (TBVSkinCheckBox* c : {CBGroupesDeSalles, CBSallesDeGroupes, CBSallesSimples}) {
    c->setGeometry(choixAffMarge, y, largeur - 2 * choixAffMarge, choixAffHauteurCase);
    y += 20;
  }
  // Three boxes 20 apart bring y from 6 to 66, hence a panel 70 high.
  PanelSalles->resize(largeur, y + 4);
  BtnFermer->setGeometry((largeur - choixAffLargeurBouton) / 2, 6, choixAffLargeurBouton, choixAffHauteurBouton);
  PanelBouton->resize(largeur, choixAffHauteurBouton + 12);
  // PanelGenres stacks its shown panels and sizes itself to them.
  y = 0;
  // Moves y down by each height it places, so the order of the calls below is the order on screen
  // from top to bottom.
  const auto empiler = [&](QWidget* w, int hauteur) {
    w->setGeometry(0, y, largeur, hauteur);
    y += hauteur;
  };
  empiler(PanelChoixInfos, PanelChoixInfos->height());
  empiler(Separateurs[0], choixAffSeparateur);
  empiler(PanelListes, PanelListes->height());
  empiler(Separateurs[1], choixAffSeparateur);
  empiler(PanelChoixCouleurs, PanelChoixCouleurs->height());
  empiler(Separateurs[2], choixAffSeparateur);
  // isHidden() is tested rather than isVisible(), because the latter is also false for a child of
  // a window not yet shown, and this layout first runs before the dialog opens.
  if (!PanelTitre->isHidden()) empiler(PanelTitre, PanelTitre->height());
  if (!PanelSalles->isHidden()) empiler(PanelSalles, PanelSalles->height());
  // The last separator closes off the title or rooms panel. With both hidden it would lie directly
  // against the third one, so it is hidden and takes no height.
  Separateurs[3]->setVisible(!PanelTitre->isHidden() || !PanelSalles->isHidden());
  if (!Separateurs[3]->isHidden()) empiler(Separateurs[3], choixAffSeparateur);
  empiler(PanelBouton, PanelBouton->height());
  PanelGenres->resize(largeur, y);
  // Standing alone, the dialog sets its own client height. With a host, its own height is left as
  // it is and the host is resized to y plus the offset of the area above.
  if (Hote == nullptr) {
    SetClientHeight(y);
    return;
  }
  // Hosted in the planning configuration dialog, under its days panel.
  if (auto* hote = dynamic_cast<TBVCustomFormArrondie*>(Hote)) hote->SetClientHeight(y + BasJoursAAfficherHote);
  else Hote->resize(Hote->width(), y + BasJoursAAfficherHote);
}

void TFicheChoixAffichagePlanning::ListGenresMouseUp(int x, int y) {
  const TListCoord c = ListGenres->ListeInterne()->PositionCellule(x, y);
  const int ligne = c.Y - ListGenres->FixedRows() + 1;
  // Releases outside the model's rows are ignored: the title row gives 0, and a position past the
  // last row exceeds NombreLignes(). Only the tick column toggles; elsewhere a click just selects
  // through OnClick.
  if (ligne < 1 || ligne > ModeleFiche.NombreLignes() || ListGenres->NomColonneEnX(x) != "1") return;
  // Selecting and toggling go in one event, so the dialog is redrawn once and the toggled row is
  // also the one the arrows act on.
  Transmettre([ligne](TModeleChoixAffichagePlanning& m) {
    m.Selectionner(ligne);
    m.BasculerAffichage(ligne);
  });
}

void TFicheChoixAffichagePlanning::PeindreTitre(TZoKCustomList* liste, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  QFont gras = font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(VersQColor(choixAffNoir));
  DessinerTexteCelluleSansFond(*p, rect, 3, 0, choixAffCle("FicChoixAffichagePlanningGenres"),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The row number is not used: the entry comes from the model's cursor, which the list has placed
// on the row being drawn. With no current entry the cell is left unpainted.
void TFicheChoixAffichagePlanning::PeindreCoche(TZoKCustomList* liste, int, TRect& rect) {
  QPainter* p = liste->Canevas();
  const TChoixInformation* c = ModeleFiche.Courant();
  if (p == nullptr || c == nullptr) return;
  const QRect r = VersQRect(rect);
  // Filled whatever the row's state, unlike the label's cell, so the tick keeps the ordinary list
  // background even on the selected row.
  p->fillRect(r, VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  // The image is centred at its own size, without scaling: one 15 wide in a 25 wide cell would
  // start 5 from the left.
  if (c->Affiche && !CocheVerte.isNull())
    p->drawImage(QPoint(r.left() + (r.width() - CocheVerte.width()) / 2, r.top() + (r.height() - CocheVerte.height()) / 2),
                 CocheVerte);
}

void TFicheChoixAffichagePlanning::PeindreLibelle(TZoKCustomList* liste, int, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  const TChoixInformation* c = ModeleFiche.Courant();
  if (p == nullptr || c == nullptr) return;
  const bool selectionnee = (etat & gdSelected) != 0;
  // On the selected row the background already there is kept, and the text is drawn over it.
  if (!selectionnee) p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  QFont police = font();
  // The weight is set explicitly because PeindreTitre puts a bold font on the list's canvas and
  // does not restore the former one.
  police.setBold(false);
  p->setFont(police);
  // Selection wins over the display state: a selected entry is white whether shown or not, and
  // only unselected entries tell shown (black) from not shown (grey).
  p->setPen(VersQColor(selectionnee ? choixAffBlanc : c->Affiche ? choixAffNoir : choixAffGris));
  DessinerTexteCelluleSansFond(*p, rect, 3, 0, QString::fromStdString(LibelleInformationPlanning(c->Information)),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// --- Opening ----------------------------------------------------------------------------------------

void EnregistrerFicheChoixAffichagePlanning(TEtatChoixAffichagePlanning& etat,
                                            IApplicationChoixAffichagePlanning& application) {
  // The factory keeps references to the state and the application and uses them at each later
  // creation, so both must outlive the registration. The name has to match the one
  // AfficherChoixAffichagePlanning asks for.
  EnregistrerClasseFiche("TFicheChoixAffichagePlanning", [&etat, &application] {
    return static_cast<QWidget*>(TFicheChoixAffichagePlanning::Creer(etat, application));
  });
}

void AfficherChoixAffichagePlanning(bool couleurAutorisee) {
  IApplicationKit* application = EtatAffichages().Application;
  if (application == nullptr) return;
  // The pointer owns the window, which is destroyed on leaving the function, including when the
  // cast below finds another type and nothing is shown.
  std::unique_ptr<QWidget> fenetre(application->CreerFiche("TFicheChoixAffichagePlanning"));
  auto* fiche = dynamic_cast<TFicheChoixAffichagePlanning*>(fenetre.get());
  if (fiche == nullptr) return;
  // Given before the skin, because the skin's initialisation already computes and displays the
  // first state.
  fiche->SetCouleurAutorisee(couleurAutorisee);
  TBVbsSkinData* skin = application->SkinPrincipale();
  // Without a skin the same step is called by hand; otherwise the arrows would not exist and the
  // controls would open without the model's values.
  if (skin != nullptr) fiche->SetBVSkinData(skin);  // the skin's initialisation runs the first kind refresh
  else fiche->BVSkinFormArrondiePostInitSkinData(nullptr);
  (void)fiche->Executer();  // closing is the only answer
}

}  // namespace brevanor
