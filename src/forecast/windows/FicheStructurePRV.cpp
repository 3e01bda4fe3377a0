/*
 * Builds the forecast structure window and links its controls to a model that makes the decisions.
 * Clicks, level changes and buttons go to the model (Logique), and when it reports a change
 * Rafraichir has it rebuild its rows, then resizes, reselects and repaints the two lists; the cell
 * painters ask the model for text and style as they draw. In the other direction the model reaches
 * dialogs and in-place entry through a services object, either supplied by the caller or the kit
 * one defined here. Entrer must come before any refresh, since Rafraichir does nothing until the
 * window is entered. Grid rows and model lines are numbered differently, so each crossing converts
 * with the fixed row count.
 */
#include "forecast/windows/FicheStructurePRV.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "forecast/windows/DialoguesStructurePRV.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr const char* fswClasse = "TFicheStructurePRV";
constexpr int fswMarge = 3, fswDecalage = 2, fswHauteurLigne = 19;
constexpr TColor fswNonModifiable = 0xF0F0F0;

QString fswTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The list's colour set (set 3 without a skin).
TJeuxCouleurs fswJeu(const TZoKCustomList* liste) {
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  if (jeu.EstVide()) jeu = JeuCouleursPredefini(3);
  return jeu;
}

// Turns the model's abstract background into a colour of the list's own set, so only the two light
// shades follow the skin. The non-modifiable grey is fixed, and any other value, Normal included,
// gives white.
TColor fswFond(const TJeuxCouleurs& jeu, FondStructure f) {
  switch (f) {
    case FondStructure::PremiereClaire: return jeu.Legere;
    case FondStructure::SecondeClaire: return jeu.Claire;
    case FondStructure::NonModifiable: return fswNonModifiable;
    default: return clWhite;
  }
}

// The kit's dialogs; the number entries in place in the structure list.
class TServicesStructureKit : public IServicesStructurePrev {
 public:
  // Only stores the pointers: the window is still under construction when it passes itself here,
  // so nothing of it may be used yet.
  TServicesStructureKit(TNetBase* base, TFicheStructurePRV* fiche) : Base(base), Fiche(fiche) {}
  bool ConsultationSeule() override { return Kit.ConsultationSeule(); }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  void Bip() override { QApplication::beep(); }
  int ChoisirParmi(const char* titre, const char* texte, const std::vector<const char*>& items, int courant) override {
    return ChoisirParmiKit(titre, texte, items, courant);
  }
  // The dialog reports only whether a choice was made; the number is then read from the current
  // record of the discipline table. A current number of 0 counts as no choice, although the output
  // has by then been overwritten with 0.
  bool ChoisirDiscipline(std::uint32_t& discipline) override {
    // The qualified name is required: inside the class the plain name finds this method and hides
    // the free function. The same holds for the other forwarding calls below.
    if (!::brevanor::ChoisirDiscipline(Base, Fiche->ListeEffectif)) return false;
    discipline = NumeroCourantTable(TDiscipline::Table(Base));
    return discipline != 0;
  }
  // Edits a number directly in the grid and blocks until the entry ends. It returns false and
  // leaves valeur untouched when the entry is abandoned, empty or not an integer; SaisieValidee
  // then tells whether a validation key ended the last entry.
  bool SaisirNombre(std::uint8_t colonne, std::size_t ligne, std::int32_t& valeur) override {
    TBVSkinListe& l = *Fiche->ListeEffectif;
    if (l.ListeInterne() == nullptr) return false;
    // The model's column index is turned into its identifier, then its rank, then its displayed
    // number, because hidden columns shift what the grid shows.
    const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(ColonnesStructure(Fiche->Modele().ParClasse())[colonne].Identifiant));
    const int r = static_cast<int>(ligne) + l.FixedRows() - 1;
    QString texte = QString::number(valeur);
    TypeToucheDeValidation touche = tvAucune;
    // Cleared before the editor opens, so that an abandoned entry does not keep the result of the
    // previous one.
    Validee = false;
    if (!EditerCelluleTexte(l.ListeInterne(), 0, c, r, 3, true, false, nullptr, touche, texte)) return false;
    // Left by a click elsewhere, the entry ends without its key.
    Validee = touche != tvAucune;
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    // Text that is not a number is refused here, after Validee has been set, so a true
    // SaisieValidee does not by itself mean that a value was accepted.
    if (!ok || texte.trimmed().isEmpty()) return false;
    valeur = v;
    return true;
  }
  bool SaisirEffectifAlignement(std::uint32_t structure) override { return ::brevanor::SaisirEffectifAlignement(Base, structure); }
  void OuvrirDisciplinesStructure(std::uint32_t structure, std::uint8_t genre) override {
    ::brevanor::OuvrirDisciplinesStructure(Base, structure, genre, Fiche->Modele().Consultation(), Fiche->PositionDialogue());
  }
  void AfficherDetailMEF(std::uint32_t structure) override {
    ::brevanor::AfficherDetailMEFStructure(Base, structure, Fiche->PositionDialogue());
  }
  bool SaisieValidee() override { return Validee; }
  void LignesReconstruites() override { Fiche->Rafraichir(true); }

 private:
  TNetBase* Base;
  TFicheStructurePRV* Fiche;
  bool Validee = false;
  TServicesModificationsListesKit Kit;
};

}  // namespace

// Creates the controls, then the model, then the handlers, and ends with the columns. The handlers
// and painters capture this and reach the model through Logique, so the model has to exist before
// DefinirColonnes runs.
TFicheStructurePRV::TFicheStructurePRV(TNetBase* base, QWidget* parent, IServicesStructurePrev* services)
    : TFormAffichageZOK(parent),
      PanelStructurePRV(new TBVSkinPanel(this)),
      PanelTitre(new TBVSkinPanelTitre(PanelStructurePRV)),
      ComboNiveau(new TBVbsSkinComboBox(PanelTitre)),
      LabelTitreApresCombo(new QLabel(PanelTitre)),
      ListeEffectif(new TBVSkinListe(PanelStructurePRV)),
      ListeTotaux(new TBVSkinListe(PanelStructurePRV)),
      PanelBtnCalculer(new TBVSkinPanel(PanelStructurePRV)),
      BoutonRegrouper(new TBVbsSkinButton(PanelBtnCalculer)),
      BoutonDegrouper(new TBVbsSkinButton(PanelBtnCalculer)),
      BtnCalculNombreStructures(new TBVbsSkinButton(PanelBtnCalculer)),
      Base(base) {
  // Services given by the caller stay the caller's and must outlive the window; only the kit
  // services created here are owned.
  if (services == nullptr) {
    ServicesKit = std::make_unique<TServicesStructureKit>(base, this);
    services = ServicesKit.get();
  }
  // Logique is declared after ServicesKit in the class, so it is destroyed first, while the kit
  // services it was given still exist. Keep that order of declaration.
  Logique = std::make_unique<TModeleStructurePrev>(base, services);
  resize(900, 500);
  PanelStructurePRV->BevelOuter = bvNone;
  PanelBtnCalculer->BevelOuter = bvNone;
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->SetHintConfiguration(fswTexte("FicStructurePRVHintBtnConfiguration"));
  // The calculation mode can change which columns exist, so they are redefined before the refresh;
  // the selection is dropped because it belonged to the previous mode's rows.
  PanelTitre->OnConfigurationClick = [this] {
    if (!Logique->ChoisirModeCalcul()) return;
    DefinirColonnes();
    Rafraichir(false);
  };
  BoutonRegrouper->SetCaption(fswTexte("FicStructurePRVRegrouperSelection"));
  BoutonDegrouper->SetCaption(fswTexte("FicStructurePRVDegrouperSelection"));
  BtnCalculNombreStructures->SetCaption(fswTexte("FicStructurePRVCalculerNombreStructures"));
  // Grouping takes no argument: it works on the Selection of the model's rows, which is therefore
  // copied from the grid just before the call. A refused grouping leaves the display as it is.
  BoutonRegrouper->OnClick = [this](QWidget*) {
    Logique->Lignes().Selection = StructuresSelectionnees();
    if (!Logique->Regrouper()) return;
    Rafraichir(true);
    // The follow-up entry runs after the first refresh, so that the grid already shows the
    // regrouped rows, and a second refresh shows what was typed.
    if (Logique->SaisirApresRegroupement()) Rafraichir(true);
  };
  BoutonDegrouper->OnClick = [this](QWidget*) {
    Logique->Lignes().Selection = StructuresSelectionnees();
    if (Logique->Degrouper()) Rafraichir(true);
  };
  BtnCalculNombreStructures->OnClick = [this](QWidget*) {
    if (Logique->CalculerNombreStructures()) Rafraichir(true);
  };
  // Index i of the combo is also the index in Niveaux(), since Rafraichir fills one from the other
  // in order. The selection is not kept: another level has other structures.
  QObject::connect(ComboNiveau, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (i >= 0 && Logique->ChoisirNiveau(static_cast<std::size_t>(i))) Rafraichir(false);
  });

  TBVSkinListe& l = *ListeEffectif;
  // Two title rows, the upper for group titles and the lower for column titles. PeindreEnTete and
  // the row conversions rely on this count.
  l.SetFixedRows(2);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(fswHauteurLigne);
  // Several rows selected for grouping; a cell's edit runs its click (refused in consultation).
  l.SetZoKOptions(AvecMultiSelec | AvecModification);
  l.SetAvecBoutonCle(true);
  l.SetAvecBoutonDeploiement(true);
  l.SetAideBoutonCle(fswTexte("FicStructurePRVHintBoutonCleListeEffectif"));
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurRequeteSelection = [](QWidget*, TListCoord) { return true; };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  // Each change of selection re-evaluates the two grouping buttons, because their state depends on
  // which structures are selected.
  l.SurSelection = [this](QWidget*) { MettreAJourBoutons(); };
  l.OnBoutonCleClick = [this](QWidget*) {
    if (Logique->ParametrerAffichageMatiere()) ListeEffectif->Invalidate();
  };
  l.OnBoutonDeploiementClick = [this](QWidget*) {
    const std::vector<std::uint32_t> selection = StructuresSelectionnees();
    Logique->Deployer(!Logique->Session().StructureDeployee);
    ListeEffectif->SetEstDeployee(Logique->Session().StructureDeployee);
    ListeEffectif->SetAideBoutonDeploiement(
        fswTexte(Logique->Session().StructureDeployee ? "FicStructurePRVMasquerDetail" : "FicStructurePRVAfficherDetail"));
    Logique->Actualiser(selection);
    Rafraichir(true);
  };
  // The hand over the cells whose click opens the MEF detail.
  l.OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers, int x, int y) {
    TBVSkinListe& liste = *ListeEffectif;
    if (liste.ListeInterne() == nullptr) return;
    const TListCoord cellule = liste.CelluleAuPoint(x, y, liste.CalculerInfosDessin());
    const std::string nom = liste.NomColonneEnX(x);
    const auto& colonnes = ColonnesStructure(Logique->ParClasse());
    bool main = false;
    // The column under the mouse is known by name only, so its index is found by comparing
    // identifiers. Title rows are excluded before the model is asked, since they have no model
    // line; the search stops at the first match that wants the hand.
    for (std::uint8_t c = 0; c < NombreColonnesStructure && !main; ++c)
      if (nom == colonnes[c].Identifiant && cellule.Y >= liste.FixedRows())
        main = Logique->CurseurMain(static_cast<std::size_t>(cellule.Y - liste.FixedRows() + 1), c);
    liste.ListeInterne()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
  };
  // Hints exist only in the display by MEF, and only on the two count columns.
  l.SurAutoriserHint = [this](QWidget*, int, const std::string& nom) {
    return !Logique->ParClasse() && (nom == "ColNombreGroupes" || nom == "ColNombreClasses");
  };
  l.SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int&) -> QString {
    (void)colonne;
    const auto& colonnes = ColonnesStructure(Logique->ParClasse());
    for (std::uint8_t c = 0; c < NombreColonnesStructure; ++c)
      if (nom == colonnes[c].Identifiant)
        return QString::fromStdString(Logique->Hint(static_cast<std::size_t>(ligne - ListeEffectif->FixedRows() + 1), c));
    return {};
  };
  TBVSkinListe& t = *ListeTotaux;
  // No title rows here: the single line of totals sits under the main list and shares its columns.
  t.SetFixedRows(0);
  if (TZoKStringList* interne = t.ListeInterne()) interne->SetDefaultRowHeight(fswHauteurLigne);
  t.SetZoKOptions(0);
  // The horizontal bar lives on the totals, which lie lowest, and the handler below passes their
  // left column on to the main list so that each total stays under its own column.
  t.SetScrollBars(ssHorizontal);
  t.SurRequeteSelection = [](QWidget*, TListCoord) { return false; };
  t.OnTopLeftChanged = [this](QWidget*) { ListeEffectif->SetColonneGauche(ListeTotaux->GetColonneGauche()); };
  DefinirColonnes();
  // Hidden until the first Rafraichir after Entrer, which shows it once there is something to
  // display.
  PanelStructurePRV->hide();
}

TFicheStructurePRV::~TFicheStructurePRV() = default;

QWidget* TFicheStructurePRV::ControlePrincipal() { return PanelStructurePRV; }

bool TFicheStructurePRV::Consultation() { return Logique->Consultation(); }

// Rebuilds both lists with the same identifiers and widths in the same order, which is what lets
// visibility and horizontal scrolling be applied to them in parallel. Must run again whenever the
// display changes between MEF and class.
void TFicheStructurePRV::DefinirColonnes() {
  // Remembers the mode the columns were built for; Rafraichir compares it with the model's mode to
  // know when to rebuild.
  ModeColonnes = Logique->ParClasse();
  const auto& colonnes = ColonnesStructure(ModeColonnes);
  for (TBVSkinListe* liste : {ListeEffectif, ListeTotaux}) {
    liste->SupprimerColonnes();
    const bool effectif = liste == ListeEffectif;
    for (std::uint8_t c = 0; c < NombreColonnesStructure; ++c) {
      // The column index is captured by value, so each painter keeps its own after the loop has
      // moved on.
      const TPeintreCellule cellule = effectif ? TPeintreCellule([this, c](TZoKCustomList*, int, int r, TListZoKDrawState e, TRect& rect) {
        PeindreCellule(c, r, e, rect);
      })
                                               : TPeintreCellule([this, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
                                                   PeindreTotal(c, rect);
                                                 });
      const TPeintreCellule titre = [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
        PeindreEnTete(c, r, rect);
      };
      const TRappelEdition clic = effectif ? TRappelEdition([this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
        // Stops the list from opening its own editor: the click goes to the model, which asks for
        // an entry through its services if the cell takes one.
        continuer = false;
        Cliquer(c, r);
      })
                                           : TRappelEdition();
      liste->AjouterColonne(colonnes[c].Identifiant, colonnes[c].Largeur, {}, clic, cellule, {}, titre);
      if (effectif) liste->SetColonneModifiable(colonnes[c].Identifiant, true);
    }
  }
  // A title without a group spans both title rows: the list draws no raised edge through it.
  if (TZoKStringList* interne = ListeEffectif->ListeInterne()) {
    interne->AvecFusions(false);
    interne->AvecFusions(true);
    // Merges are tied to the columns just created, so they are defined again after each rebuild.
    // Only columns under a group title get one, on title row 0; the group is numbered from 1, so a
    // group starting at column index 4 is passed as 5.
    for (std::uint8_t c = 0; c < NombreColonnesStructure; ++c) {
      const TTitreColonneStructure t = TitreColonneStructure(c, ModeColonnes);
      if (t.TitreGroupe != nullptr) interne->DefinirFusion(colonnes[c].Identifiant, t.PremiereDuGroupe + 1u, 0);
    }
  }
}

// Entre is set first because Rafraichir returns at once without it. The missing-level message
// comes last, when the empty window is already displayed.
void TFicheStructurePRV::Entrer() {
  Entre = true;
  QString titre;
  Titre({}, 0, {}, titre);
  PanelTitre->SetCaption(titre + " -  " + fswTexte("FicStructurePRVTitreBesoin"));
  Logique->ChargerNiveaux();
  ListeEffectif->SetEstDeployee(Logique->Session().StructureDeployee);
  Rafraichir(false);
  if (Logique->Niveaux().empty())
    Logique->Servir().Information(TraduireOuCle("FicStructurePRVVousDevezAffecterNiveauAuxMEF"));
}

// From here on Rafraichir does nothing until the next Entrer, so a late Actualiser cannot touch a
// window that has been left.
void TFicheStructurePRV::Sortir() { Entre = false; }

// Any non-zero option keeps the selected structures.
void TFicheStructurePRV::Actualiser(std::uint8_t option) { Rafraichir(option != 0); }

// Leaves the size as received: this window asks for none of its own.
void TFicheStructurePRV::GetTailleNecessaire(const TInfosDisposition&, QSize&) {}

// Returns the Source numbers of the selected rows. Both the selection rank and the rows count from
// 1; rows without a model line or with a Source of 0 stand for no structure and are skipped, so
// the result can be shorter than the selection.
std::vector<std::uint32_t> TFicheStructurePRV::StructuresSelectionnees() const {
  std::vector<std::uint32_t> s;
  TInfosAffichageStructurePrev& rows = Logique->Lignes();
  for (int i = 1; i <= ListeEffectif->NombreLignesSelectionnees(); ++i)
    if (const TLigneStructurePrev* l = rows.Ligne(ListeEffectif->LigneSelectionnee(i)); l != nullptr && l->Source != 0)
      s.push_back(l->Source);
  return s;
}

// Redisplays everything from the model: buttons, level combo, row counts, weighting columns,
// selection, layout. The selection has to be read from the grid before the model rebuilds its
// rows, and put back only after the lists have their new number of lines.
void TFicheStructurePRV::Rafraichir(bool garderSelection) {
  if (!Entre) return;
  PanelStructurePRV->show();
  // The mode may have changed elsewhere than through this window's configuration button, and
  // painting with the columns of the other mode would mix up titles and cells.
  if (ModeColonnes != Logique->ParClasse()) DefinirColonnes();
  const bool parClasse = Logique->ParClasse();
  BoutonRegrouper->setVisible(parClasse);
  BoutonDegrouper->setVisible(parClasse);
  BtnCalculNombreStructures->setVisible(!parClasse);
  // Disabling the panel disables the buttons on it, whatever their own state, so consultation wins
  // over the enabling done below and in MettreAJourBoutons.
  PanelBtnCalculer->setEnabled(!Consultation());
  BtnCalculNombreStructures->setEnabled(Logique->CalculPossible());
  PanelTitre->SetBoutonConfigurationEnabled(!Consultation());
  const std::vector<std::uint32_t> selection = garderSelection ? StructuresSelectionnees() : std::vector<std::uint32_t>{};
  Logique->ChargerNiveaux();
  Logique->Actualiser(selection);
  // The level combo.
  ComboNiveau->blockSignals(true);
  ComboNiveau->Vider();
  const std::uint32_t courant = Logique->NiveauCourant();
  for (std::size_t i = 0; i < Logique->Niveaux().size(); ++i) {
    ComboNiveau->addItem(QString::fromStdString(Logique->TexteNiveau(Logique->Niveaux()[i])));
    if (Logique->Niveaux()[i] == courant) ComboNiveau->setCurrentIndex(static_cast<int>(i));
  }
  ComboNiveau->blockSignals(false);
  LabelTitreApresCombo->setText(QString::fromStdString(Logique->TexteApresCombo()));
  TInfosAffichageStructurePrev& rows = Logique->Lignes();
  ListeEffectif->InitialiserLignes(static_cast<int>(rows.NombreLignesVisibles()), 2, 0);
  ListeTotaux->InitialiserLignes(1, 2, 0);
  // The two weighting columns are the only ones shown or hidden on request. Both lists get the
  // same answer, otherwise the totals would slide out from under their columns.
  for (TBVSkinListe* liste : {ListeEffectif, ListeTotaux})
    for (const std::uint8_t c : {ColSPonderation, ColSBesoinsPonderes})
      liste->AfficherColonne(ColonnesStructure(parClasse)[c].Identifiant, Logique->ColonneVisible(c));
  // Selected lines are positions, meaningless once the rows are rebuilt; they are cleared, then
  // found again by Source.
  ListeEffectif->ViderSelection();
  for (std::size_t i = 1; i <= rows.NombreLignesVisibles(); ++i)
    if (std::find(rows.Selection.begin(), rows.Selection.end(), rows.Ligne(i)->Source) != rows.Selection.end())
      ListeEffectif->SelectionnerLigne(static_cast<int>(i));
  Disposer();
  MettreAJourBoutons();
  ListeEffectif->Invalidate();
  ListeTotaux->Invalidate();
  // Shown last, when the window is complete behind the message. Without levels it is withheld, as
  // Entrer already reports that case.
  if (!Logique->MessageActualisation().empty() && !Logique->Niveaux().empty())
    Logique->Servir().Information(Logique->MessageActualisation());
}

// Copies the grid's selection into the model's rows first, because PeutRegrouper and PeutDegrouper
// take no argument and judge that copy.
void TFicheStructurePRV::MettreAJourBoutons() {
  Logique->Lignes().Selection = StructuresSelectionnees();
  BoutonRegrouper->setEnabled(Logique->PeutRegrouper());
  BoutonDegrouper->setEnabled(Logique->PeutDegrouper());
}

void TFicheStructurePRV::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

// Lays out the title on top, the buttons at the bottom, the totals just above them and the main
// list in what remains. With a panel 500 high and a title of 24, the totals take 19 + 2 + 17 = 38
// and start at 500 - 32 - 38 = 430, leaving 406 for the list.
void TFicheStructurePRV::Disposer() {
  const int largeur = PanelStructurePRV->width(), hauteur = PanelStructurePRV->height();
  const int ht = std::max(PanelTitre->sizeHint().height(), 24);
  PanelTitre->setGeometry(0, 0, largeur, ht);
  // The combo follows the title text but keeps 200 pixels free on its right: at width 900 a title
  // of 300 puts it at 305, one of 800 at 700. The maximum below stops it at 0 in a very narrow
  // window.
  const int xCombo = std::min(largeur - 200, PanelTitre->LargeurTitre() + 5);
  ComboNiveau->setGeometry(std::max(0, xCombo), 2, 120, ht - 4);
  LabelTitreApresCombo->setGeometry(ComboNiveau->geometry().right() + 5, 2, 200, ht - 4);
  const int hb = 32;
  PanelBtnCalculer->setGeometry(0, hauteur - hb, largeur, hb);
  // Shares its place with the grouping button; Rafraichir shows one or the other according to the
  // mode.
  BtnCalculNombreStructures->setGeometry(4, 3, 220, 26);
  BoutonRegrouper->setGeometry(4, 3, 180, 26);
  BoutonDegrouper->setGeometry(BoutonRegrouper->geometry().right() + 10, 3, 180, 26);
  const int ecart = 17;  // the vertical scroll bar beside the list
  const int largeurListe = std::min(ListeEffectif->LargeurNecessaire(), largeur);
  const int hTotaux = fswHauteurLigne + 2 + ecart;
  // Narrower than the main list by its vertical bar, so that both show the same width of columns
  // and scroll alike.
  ListeTotaux->setGeometry(0, hauteur - hb - hTotaux, std::max(0, largeurListe - ecart + 1), hTotaux);
  ListeEffectif->setGeometry(0, ht, largeurListe, std::max(0, hauteur - hb - hTotaux - ht));
}

// Called once per title cell and row. It distinguishes a title alone over both rows, a column
// title in the lower row, and a slice of a group title in the upper row.
void TFicheStructurePRV::PeindreEnTete(std::uint8_t colonne, int ligne, TRect& rect) {
  QPainter* p = ListeEffectif->Canevas();
  if (p == nullptr || ligne > 1) return;
  const TTitreColonneStructure t = TitreColonneStructure(colonne, Logique->ParClasse());
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  if (t.TitreGroupe == nullptr) {
    // Both rows: the lower row, painted last, covers the line between them and centres the
    // title over the two.
    if (ligne == 0) {
      p->fillRect(VersQRect(rect), p->brush());
    } else {
      TRect deux = rect;
      // Goes up by the height of the upper row plus its one-pixel separator. The clip has to be
      // widened too, or the part above this cell would be cut off.
      deux.Top -= ListeEffectif->HauteurLigne(0) + 1;
      p->setClipRect(VersQRect(deux));
      p->fillRect(VersQRect(deux), p->brush());
      DessinerTexteCellule(*p, deux, fswMarge, fswDecalage, fswTexte(t.Titre), DT_CENTER | DT_VCENTER);
    }
  } else if (ligne == 1) {
    DessinerTexteCellule(*p, rect, fswMarge, fswDecalage, fswTexte(t.Titre), DT_CENTER);
  } else {
    // The group title centred over its shown columns.
    const auto& colonnes = ColonnesStructure(Logique->ParClasse());
    // Each column of the group computes the same full rectangle and draws only its own slice
    // through the clip. If the first column starts 61 pixels to the left, the rectangle starts 61
    // pixels before this cell; two shown columns of 60 and 50 give it a width of 61 + 51 = 112.
    const int x = ListeEffectif->XColonneNommee(colonnes[colonne].Identifiant);
    TRect groupe = rect;
    groupe.Left = rect.Left - (x - ListeEffectif->XColonneNommee(colonnes[t.PremiereDuGroupe].Identifiant));
    groupe.Right = groupe.Left;
    for (std::uint8_t c = t.PremiereDuGroupe; c <= t.DerniereDuGroupe; ++c)
      if (ListeEffectif->ColonneVisible(colonnes[c].Identifiant))
        groupe.Right += ListeEffectif->GetLargeurColonneNommee(colonnes[c].Identifiant) + 1;
    p->setClipRect(VersQRect(rect));
    DessinerTexteCellule(*p, groupe, fswMarge, fswDecalage, fswTexte(t.TitreGroupe), DT_CENTER);
  }
  p->restore();
}

// Paints from the back to the front: background, band, mark, cartridge, complement, then the text
// in the space left. The band and the mark each push the text 10 pixels to the right and the
// complement takes its width off the right side.
void TFicheStructurePRV::PeindreCellule(std::uint8_t colonne, int ligne, std::uint8_t etat, TRect& rect) {
  QPainter* p = ListeEffectif->Canevas();
  if (p == nullptr) return;
  const std::size_t n = static_cast<std::size_t>(ligne - ListeEffectif->FixedRows() + 1);
  if (Logique->Lignes().Ligne(n) == nullptr) return;
  const TStyleCelluleStructure s = Logique->Style(n, colonne);
  const TJeuxCouleurs jeu = fswJeu(ListeEffectif->ListeInterne());
  const bool choisie = (etat & gdSelected) != 0;
  p->save();
  // A selected cell keeps the brush and pen set by the list, so the selection stays visible over
  // the model's colours.
  if (!choisie && s.Fond != FondStructure::Normal) p->setBrush(VersQColor(fswFond(jeu, s.Fond)));
  p->fillRect(VersQRect(rect), p->brush());
  QFont f = p->font();
  f.setBold(s.Gras);
  p->setFont(f);
  if (!choisie) {
    if (s.Rouge)
      p->setPen(VersQColor(clRed));
    else if (s.Grise)
      p->setPen(VersQColor(jeu.Moyen2));
  }
  TRect texte = rect;
  if (s.Bande) {
    // One pixel is added above or below where the band continues into the next row, covering the
    // separator so that the band looks unbroken.
    TRect bande{rect.Left, rect.Top - (s.BandeHaut ? 1 : 0), rect.Left + 10, rect.Bottom + (s.BandeBas ? 1 : 0)};
    p->fillRect(VersQRect(bande), VersQColor(fswFond(jeu, s.FondBande)));
    texte.Left += 10;
  }
  if (!s.Marque.empty()) {
    DessinerTexteCelluleSansFond(*p, TRect{rect.Left, rect.Top, rect.Left + 10, rect.Bottom}, 0, fswDecalage,
                                 QString::fromStdString(s.Marque), DT_CENTER);
    texte.Left += 10;
  }
  if (s.Cartouche) {
    // The cartridge: the discipline mark before the number.
    const QFont petite = PoliceKit(QStringLiteral("Arial"), 7);
    const QString mot = fswTexte("WinAffStructurePrevCartoucheDisc");
    // Cliquer recomputes this width with the same font, word and margin to know whether the
    // cartridge was hit; change both together.
    const int largeur = QFontMetrics(petite).horizontalAdvance(mot) + 4;
    const QRect c(rect.Left + 1, rect.Top + 3, largeur, rect.Hauteur() - 6);
    p->save();
    p->setPen(VersQColor(clGray));
    p->setBrush(VersQColor(clSilver));
    p->drawRect(c);
    p->setFont(petite);
    p->setPen(Qt::black);
    p->drawText(c, Qt::AlignCenter, mot);
    p->restore();
  }
  if (!s.Complement.empty()) {
    const TRect droite{rect.Right - s.LargeurComplement, rect.Top, rect.Right, rect.Bottom};
    DessinerTexteCelluleSansFond(*p, droite, fswMarge, fswDecalage, QString::fromStdString(s.Complement), DT_RIGHT);
    texte.Right -= s.LargeurComplement;
  }
  DessinerTexteCelluleSansFond(*p, texte, fswMarge, fswDecalage, QString::fromStdString(s.Texte),
                               s.Droite ? static_cast<int>(DT_RIGHT) : 0);
  p->restore();
}

// The label column is aligned left and the figures right, as in the rows above.
void TFicheStructurePRV::PeindreTotal(std::uint8_t colonne, TRect& rect) {
  QPainter* p = ListeTotaux->Canevas();
  if (p == nullptr) return;
  const TJeuxCouleurs jeu = fswJeu(ListeTotaux->ListeInterne());
  p->save();
  p->fillRect(VersQRect(rect), VersQColor(jeu.Foncee));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(Qt::white);
  DessinerTexteCelluleSansFond(*p, rect, fswMarge, fswDecalage, QString::fromStdString(Logique->TexteTotal(colonne)),
                               colonne == ColSMatiere ? 0 : static_cast<int>(DT_RIGHT));
  p->restore();
}

// Gives nothing before the first click, or without an inner list. Otherwise the point is computed
// from the clicked cell and the current scroll, so a dialog opens beside its cell even when the
// list has been scrolled.
std::optional<QPoint> TFicheStructurePRV::PositionDialogue() const {
  TZoKStringList* interne = ListeEffectif->ListeInterne();
  if (CelluleCliquee.Y < 0 || interne == nullptr) return std::nullopt;
  const TPositionDialogue p =
      PositionDialogueCellule(ListeEffectif->XColonneNommee(ColonnesStructure(Logique->ParClasse())[static_cast<std::size_t>(CelluleCliquee.X)].Identifiant),
                              CelluleCliquee.Y, interne->FixedRows(), interne->LigneHaut(), interne->DefaultRowHeight());
  return interne->mapToGlobal(QPoint(p.X, p.Y));
}

void TFicheStructurePRV::Cliquer(std::uint8_t colonne, int ligne) {
  // Recorded before the model is called, since the dialogs it may open during the call ask
  // PositionDialogue for this cell.
  CelluleCliquee = {colonne, ligne};
  const std::size_t n = static_cast<std::size_t>(ligne - ListeEffectif->FixedRows() + 1);
  bool surCartouche = false;
  if (ListeEffectif->ListeInterne() != nullptr) {
    const QPoint souris = ListeEffectif->ListeInterne()->mapFromGlobal(QCursor::pos());
    const int x = ListeEffectif->XColonneNommee(ColonnesStructure(Logique->ParClasse())[colonne].Identifiant);
    const int largeur = QFontMetrics(PoliceKit(QStringLiteral("Arial"), 7)).horizontalAdvance(fswTexte("WinAffStructurePrevCartoucheDisc")) + 4;
    // Covers the drawn outline, which runs from x + 1 to x + 1 + largeur. With a word 20 pixels
    // wide, largeur is 24 and offsets 0 to 25 count as a hit.
    surCartouche = souris.x() >= x && souris.x() < x + largeur + 2;
  }
  // A refresh follows only when the model reports a change, so a click without effect costs no
  // rebuild.
  if (Logique->Cliquer(n, colonne, surCartouche)) Rafraichir(true);
}

int ChoisirParmiKit(const char* titre, const char* texte, const std::vector<const char*>& items, int courant) {
  TypeTableauCheckBox table{};
  // The dialog's table has a fixed size: items beyond it are not offered, and the index returned
  // is always below this limit.
  const int n = std::min(static_cast<int>(items.size()), NombreCasesTableau);
  for (int i = 0; i < n; ++i) {
    table[static_cast<std::size_t>(i)].Texte = fswTexte(items[static_cast<std::size_t>(i)]);
    // A courant outside the items, such as -1, opens the dialog with nothing ticked.
    table[static_cast<std::size_t>(i)].Coche = i == courant;
  }
  if (AfficherMessageNRadioButton(fswTexte(titre), fswTexte(texte), table, n, true, MDBOk | MDBCancel, 0) != mrOk)
    return -1;
  // The dialog writes the ticks back into the table, so the answer is read there; validating with
  // nothing ticked also gives -1.
  for (int i = 0; i < n; ++i)
    if (table[static_cast<std::size_t>(i)].Coche) return i;
  return -1;
}

void EnregistrerFicheStructurePRV(std::function<TNetBase*()> base) {
  // The source is kept by copy and asked at each build, not at registration, so the window gets
  // the base open at that moment. An empty source is treated like a missing base: the build raises
  // instead of creating a window on a null base.
  EnregistrerClasseFiche(fswClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("structure prévisionnelle sans base ouverte");
    return static_cast<QWidget*>(new TFicheStructurePRV(b));
  });
}

void RetirerFicheStructurePRV() { RetirerClasseFiche(fswClasse); }

}  // namespace brevanor
