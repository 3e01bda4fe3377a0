/*
 * Runs the student list form: a band with two filter combos above the list, a two-level sort,
 * deletion and continued entry. Brancher hangs these behaviours on the list and the form, and
 * Installer gives the filter a starting genre, fills the combos, then runs the base installation
 * and the layout. A change of genre refills the resource combo and goes on to RessourcesChange,
 * which sets the filter in Contenu and refreshes. Actualiser brings the combos up to date before
 * the base class redoes the rows, and Detacher empties Contenu. The sort criteria live in
 * Reglages, and Forme.CritereTri holds a copy of the first.
 */
#include <QFontMetrics>
#include <QSignalBlocker>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ListeElevesRessources.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/models/ListesPersonnesForme.h"
#include "ui/sheets/members/models/SaisieContinueListes.h"

namespace brevanor {

namespace {

constexpr int flefHauteurTitre = 20, flefHauteurBande = 22, flefLargeurGenres = 110;

QString flefTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

void TLogiqueListeElevesForme::ChangerCritereTri(std::uint8_t critere) {
  // Zero stands for no criterion, so the current sort is kept. The second level is left alone in
  // either case.
  if (critere == 0) return;
  Reglages.CritereTriEleves1 = critere;
  Trier();
}

void TFicheListeElevesForme::Brancher() {
  TBVSkinListe& l = *Controle;
  l.SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
  l.ListeInterne()->SetDefaultRowHeight(19);
  l.SetNombreTris(2);
  l.SetLibelleTri(1, TraduireOuCle("WinConstTri1"));
  l.SetLibelleTri(2, TraduireOuCle("WinConstTri2"));
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(flefTexte("FicListeEleveHintPersonnaliserCol"));
  l.ListeInterne()->LibelleCreationCourt = flefTexte("FicListeEleveNouveauCourt");
  l.ListeInterne()->LibelleCreationLong = flefTexte("FicListeEleveNouveauLong");
  TitreListeEleves = new TBVSkinPanel(Forme.PanneauFenetre);
  ComboBoxGenreRessource = new TBVbsSkinComboBox(TitreListeEleves);
  ComboBoxRessources = new TBVbsSkinComboBox(TitreListeEleves);
  for (TBVbsSkinComboBox* c : {ComboBoxGenreRessource, ComboBoxRessources}) c->setMaxVisibleItems(16);
  QObject::connect(ComboBoxGenreRessource, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   [this](int index) { GenreRessourceChange(index); });
  QObject::connect(ComboBoxRessources, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   [this](int index) { RessourcesChange(index); });
  // The form takes a single criterion; the second level is set in ApresCatalogue, once the columns
  // shown are known.
  Forme.CritereTri = Reglages.CritereTriEleves1;
  // The option columns offered for the student lists of the work group, before the rows apply.
  Forme.AvantCatalogue = [this] {
    if (ICatalogueColonnes* c = CatalogueColonnesListes())
      AjusterColonnesOptionsEleves(*c, Forme.Groupe(), ContexteKit() != nullptr ? GenreAffichageCourant() : 0);
  };
  // The second level: its criterion's column when shown, else the first names; both re-sorted.
  Forme.ApresCatalogue = [this] {
    const auto colonnes = Forme.ColonnesListe();
    // Works on a copy of the member so that its own default sort column, which serves the first
    // level, is not replaced.
    TMembreFicheListe second = Forme.Membre;
    second.ColonneTriDefaut = "ColElevePrenom";
    Controle->SetColonneTri(2, ColonneTriEffective(colonnes, Reglages.CritereTriEleves2, second));
    Trier();
  };
  Dialogues = std::make_unique<TDialoguesActionsElevesKit>(Contenu.GetBase());
  // The dialogues are built first because the actions take them by reference.
  Actions = std::make_unique<TActionsEleves>(Contenu, *Dialogues);
  AttacherEditionsEleves(*this, *Actions);
  // The deletion of the selected students with the kind's question; when it deleted, the
  // genre's selected students that remain are selected again.
  Forme.SupprimerSelection = [this] {
    const TypeTableauIndices& s = SelectionsParGenre()[Forme.Membre.GenreSelection].Selection;
    // The numbers are copied out of the shared selection record, so the loop below does not depend
    // on what the deletion and ViderSelection do to that record.
    const std::vector<std::uint32_t> eleves(s.Elements(), s.Elements() + s.Nombre());
    const std::uint32_t avant = TEleve::Nombre(Contenu.GetBase());
    Actions->SupprimerElevesSelectionnes(eleves);
    // An unchanged count means that nothing was deleted, for instance after a refused question,
    // and selection and rows stay as they were. With 5 students selected and 3 deleted, the count
    // drops by 3 and the loop keeps the 2 that still exist.
    if (TEleve::Nombre(Contenu.GetBase()) == avant) return;
    Controle->ViderSelection();
    TypeTableauIndices encore;
    encore.Initialiser();
    for (const std::uint32_t e : eleves)
      if (TEleve::Existe(Contenu.GetBase(), e)) encore.AjouterALaFin(e);
    // Named with its class, this call bypasses the override below, so the filter combos and the
    // layout are not touched. The selection is applied after it, on the refreshed rows.
    TFicheListe::Actualiser(0);
    AppliquerSelection(encore);
    Forme.NotifierSelection(true);
  };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges changes) {
    if (!Contenu.Existe()) return;
    // Bit 0 of changes stands for the first sort level and bit 1 for the second: a value of 2
    // rewrites the second criterion alone, 3 rewrites both.
    if (changes & 1) Reglages.CritereTriEleves1 = colonnes::NumeroColonneEleve(Controle->GetColonneTri(1));
    if (changes & 2) Reglages.CritereTriEleves2 = colonnes::NumeroColonneEleve(Controle->GetColonneTri(2));
    Forme.CritereTri = Reglages.CritereTriEleves1;
    Trier();
  };
  // The hint: always on the name of a student who has left, otherwise when it does not fit.
  l.SurAutoriserHint = [this](QWidget*, int ligne, const std::string& nom) {
    if (nom == "ColEleveNom" && EleveSortiEtablissement(Contenu.GetBase(), EleveDeLigne(ligne))) return true;
    // Finds the displayed position, counted from 1, of the column with this name; it stays 0 when
    // the column is not shown.
    int colonne = 0;
    for (int p = 1; p <= Controle->ColCount() && colonne == 0; ++p)
      if (Controle->GetNomColonneAffichee(p) == nom) colonne = p;
    const QString texte = QString::fromStdString(TexteBulle(colonne, ligne));
    // The 4 pixels allow for the cell's margins around the text: in a column 100 wide, a text of
    // 97 gets the hint (101 > 100) and one of 96 does not.
    return QFontMetrics(Controle->ListeInterne()->font()).horizontalAdvance(texte) + 4 >
           Controle->GetLargeurColonneNommee(nom);
  };
  l.SurContinuerEdition = [this](QWidget*, const TListCoord& cellule, TypeToucheDeValidation touche, TListCoord& offset) {
    offset = ContinuerSaisie(cellule, touche);
  };
  // The handler already in place is copied into the capture before the assignment replaces it. It
  // runs first, then the rows are sorted with the new value.
  l.SurTerminerEdition = [this, suite = l.SurTerminerEdition](QWidget* emetteur) {
    if (suite) suite(emetteur);
    Trier();
    Forme.NotifierSelection(true);
  };
}

// Gives the offset from the edited cell to the next one to edit. On a student row X stays 0, so
// entry goes down the same column to the next student whose value is missing.
TListCoord TFicheListeElevesForme::ContinuerSaisie(const TListCoord& cellule, TypeToucheDeValidation touche) {
  TZoKCustomList& l = *Controle->ListeInterne();
  TListCoord offset{0, 0};
  // The creation row has no student behind it; the list's own rule moves from cell to cell there.
  if (EstLigneCreation(l, cellule.Y)) {
    l.ContinuerEdition(cellule, touche, offset);
    return offset;
  }
  const std::uint8_t code = CodeColonne(cellule.X);
  // Left empty for a column without continued entry, and passed on in that state to
  // LignesJusquAValeurManquante.
  std::function<bool(std::int32_t)> manquante;
  if (SaisieContinueEleve(code))
    manquante = [this, code](std::int32_t position) {
      return ValeurEleveManquante(Contenu, Contenu.EleveALaPosition(static_cast<std::uint32_t>(position)), code);
    };
  // The search counts in positions within Contenu, not in grid rows, hence the conversion before
  // the call.
  const auto position = static_cast<std::int32_t>(PositionDeLigneGrille(l, cellule.Y));
  offset.Y = LignesJusquAValeurManquante(position, static_cast<std::int32_t>(Contenu.NombreLignes()), manquante);
  return offset;
}

void TFicheListeElevesForme::RemplirCombos() {
  RemplirComboGenreFiltreEleves(*ComboBoxGenreRessource, Contenu, Contenu.Servir().GestionNiveauClasse());
  RemplirComboRessourcesFiltreEleves(*ComboBoxRessources, Contenu, {});
}

void TFicheListeElevesForme::GenreRessourceChange(int index) {
  // Qt reports index -1 when a combo loses its current entry; there is no genre to choose then.
  if (index < 0) return;
  // Genre codes start at 1 while combo entries start at 0, so the first entry gives genre 1.
  ChoisirGenreFiltreEleves(Contenu, static_cast<std::uint8_t>(index + 1));
  // The entry goes back to the first one ("WinAffEleveTousLesEleves").
  RemplirComboRessourcesFiltreEleves(*ComboBoxRessources, Contenu, {});
  // Called directly because Qt sends no signal when the index keeps its value, for example when it
  // was already 0 before the refill.
  RessourcesChange(ComboBoxRessources->currentIndex());
}

void TFicheListeElevesForme::RessourcesChange(int index) {
  // Choosing again the entry already held by the filter still applies it, which is needed after a
  // change of genre that leaves the choice at the same index.
  if (index != Contenu.Filtre.Choix) ChoisirRessourceFiltreEleves(Contenu, index);
  else AppliquerFiltreEleves(Contenu);
  Actualiser(1);
}

void TFicheListeElevesForme::Installer(QWidget* hote, std::uint16_t options) {
  // A filter without genre starts on the classes with every student. This comes before
  // RemplirCombos, which reads the filter from Contenu.
  if (Contenu.Filtre.Genre == FiltreElevesAucun) {
    Contenu.Filtre.Genre = FiltreElevesClasses;
    Contenu.Filtre.Choix = ChoixFiltreTous;
  }
  RemplirCombos();
  TypeGroupeTri = Forme.Groupe();
  TFicheListe::Installer(hote, options);
  LignesLectureSeule = Forme.LectureSeule;
  Disposer();
}

void TFicheListeElevesForme::Disposer() {
  QWidget* fenetre = Forme.PanneauFenetre;
  const int bordure = Forme.PanneauListe->EpaisseurBordure();
  // The title at its own height (the bar keeps its least height).
  Forme.PanneauTitre->setGeometry(0, 0, fenetre->width(), flefHauteurTitre);
  // The title's height is read back from the widget, since Qt does not go below a widget's minimum
  // size and the bar can be taller than the 20 requested.
  const TDispositionListeEleves d =
      DisposerListeEleves(fenetre->width(), fenetre->height(), Forme.PanneauTitre->height(), flefHauteurBande, bordure);
  Forme.PanneauTitre->setGeometry(VersQRect(d.Titre));
  TitreListeEleves->setGeometry(VersQRect(d.Bande));
  Forme.PanneauListe->setGeometry(VersQRect(d.PanneauListe));
  Controle->setGeometry(VersQRect(d.Liste));
  ComboBoxGenreRessource->setGeometry(0, 0, flefLargeurGenres, flefHauteurBande);
  // QRect's right() is the last pixel inside, hence the + 1: with a width of 110 the edge is at
  // 110 and the second combo starts at 113.
  const int droite = ComboBoxGenreRessource->geometry().right() + 1;
  ComboBoxRessources->setGeometry(droite + 3, 0, LargeurComboRessourcesEleves(d.Bande.Largeur(), droite), flefHauteurBande);
}

void TFicheListeElevesForme::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  TFicheListe::Placer(disposition, rectangle);
  Disposer();
}

void TFicheListeElevesForme::Actualiser(std::uint8_t option) {
  // Without the student table there is nothing to filter or list, and the rows and combos are left
  // as they are.
  if (!TEleve::Table(Contenu.GetBase())) return;
  ActualiserFiltreEleves(*ComboBoxGenreRessource, *ComboBoxRessources, Contenu);
  TFicheListe::Actualiser(option);
  Disposer();
}

void TFicheListeElevesForme::Detacher() {
  TFicheListe::Detacher();
  // Emptied after the base class has detached the list, so the rows are still backed by their
  // content during that step.
  Contenu.Vider();
}

}  // namespace brevanor
