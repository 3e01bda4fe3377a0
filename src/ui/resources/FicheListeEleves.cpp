/*
 * Shows the extracted students in a skin list and keeps grid rows, display positions and student
 * numbers in step. Remplir has the contents filled and sorted, sizes the grid and puts the
 * selection back; the column painters then turn a row into a student through EleveDeLigne and draw
 * from the same contents. The filter functions copy the stored genre and choice into two combo
 * boxes with their signals blocked, so that a refresh is not taken for a user's choice. The
 * services class reaches the lists and selections kept per display genre, and does nothing or
 * returns an empty selection without a kit context. Set the painters' context and the editor
 * before registering the columns, which copies both.
 */
#include "ui/resources/FicheListeEleves.h"

#include <QFont>
#include <QPainter>
#include <QSignalBlocker>

#include "kernel/Traduire.h"
#include "core/services/Qo.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "platform/Dates.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ListeEleves.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

// Blue is in the high byte and red in the low one: 0x0000FF is red and 0x800000 a dark blue.
constexpr TColor flevRouge = 0x0000FF, flevNoir = 0x000000, flevMarine = 0x800000;

// False as well when there is no kit context or no application. The context is tested first, so
// the display state is not read without it.
bool flevConsultation() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
         EtatAffichages().Application->ModeConsultation();
}

// The columns drawn on the list skin's background unless the base is consulted.
bool flevFondSaufConsultation(std::uint8_t code) {
  using namespace coleleves;
  return code == Groupes || code == Majeur || code == NoNation || code == Formation || code == Options ||
         code == Delegue;
}

// The text of the creation line's cell: the pending name, first name and birth date.
std::string flevTexteCreation(const TContenuListeElevesRessources& c, std::uint8_t code) {
  switch (code) {
    case coleleves::Nom: return LireTexteCourt(&c.Creation.Nom);
    case coleleves::Prenom: return LireTexteCourt(&c.Creation.Prenom);
    case coleleves::Naissance:
      // A date of 0 or less means none entered yet, and leaves the cell empty.
      return c.Creation.Date > 0 ? platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, c.Creation.Date)
                                 : std::string();
    default: return {};
  }
}

}  // namespace

// The painter keeps the address of the window, which must outlive it. The window's state is read
// at each painting, so a change of LignesLectureSeule shows at the next repaint without
// registering the columns again.
TPeintreCellule PeintreColonneEleve(const TCustomFicheListeEleves& fiche, std::uint8_t code) {
  const TCustomFicheListeEleves* f = &fiche;
  return [f, code](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr) return;
    QPainter& p = *liste->Canevas();
    // The canvas belongs to the list: the font and pen changed for the name are put back at the
    // end, otherwise red or italics would carry over to whatever is drawn next.
    const QFont police = p.font();
    const QPen crayon = p.pen();
    TContenuListeElevesRessources& c = f->GetContenu();
    const std::uint32_t eleve = f->EleveDeLigne(rang);
    if (eleve == 0) return;
    const bool selectionne = (etat & gdSelected) != 0;
    // The background goes first, since the text is drawn over it. The leaving date has it in every
    // mode; the columns of flevFondSaufConsultation lose it in consultation mode, unless the whole
    // list is read-only.
    if (f->LignesLectureSeule || code == coleleves::DateSortieEtab ||
        (flevFondSaufConsultation(code) && !flevConsultation()))
      FondSkinCellule(liste, etat);
    std::string texte;
    if (code == coleleves::Nom) {
      TypeEleve e;
      if (TEleve::LireArticle(c.GetBase(), eleve, e)) texte = LireTexteCourt(&e.Nom);
      // A selected row keeps the pen already set on the canvas, so the red of a student without
      // class or part does not show while he is selected. The italics of a leaver stay.
      if (!selectionne) p.setPen(VersQColor(EleveAvecRessource(c.GetBase(), eleve) ? flevNoir : flevRouge));
      if (EleveSortiEtablissement(c.GetBase(), eleve)) {
        QFont italique = police;
        italique.setItalic(true);
        p.setFont(italique);
      }
    } else {
      texte = TexteBulleEleve(c, code, eleve);
    }
    // The family column starts one pixel further right than the others, at 3 instead of 2.
    DessinerTexteCellule(p, rect, code == coleleves::Famille ? 3 : 2, 2, QString::fromStdString(texte), 0);
    p.setFont(police);
    p.setPen(crayon);
  };
}

void RemplirComboGenreFiltreEleves(TBVbsSkinComboBox& combo, const TContenuListeElevesRessources& c,
                                   bool gestionNiveaux) {
  const QSignalBlocker bloque(combo);
  combo.Vider();
  for (const std::string& cle : ClesGenresFiltreEleves(gestionNiveaux)) combo.addItem(QString::fromStdString(TraduireOuCle(cle)));
  // Genres count from 1 and items from 0: genre 3 shows item 2. With only two items, 2 is out of
  // range and the combo shows nothing (-1); genre 0 gives -1 as well.
  combo.setCurrentIndex(static_cast<int>(c.Filtre.Genre) - 1 < combo.count() ? static_cast<int>(c.Filtre.Genre) - 1 : -1);
}

void RemplirComboRessourcesFiltreEleves(TBVbsSkinComboBox& combo, TContenuListeElevesRessources& c,
                                        const std::function<void()>& surChangement) {
  {
    // The blocker lives in its own block so that signals are on again before the handler is
    // called. The handler thus runs once, on a finished combo, and not at each item added.
    const QSignalBlocker bloque(combo);
    combo.Vider();
    for (const std::string& texte : TextesRessourcesFiltreEleves(c)) combo.addItem(QString::fromStdString(texte));
    const bool avecItems = combo.count() > 0;
    DefinirActivation(&combo, avecItems);
    // The stored choice is already an item index: choice 5 in a list of 3 items shows nothing, and
    // the stored value itself is not changed here.
    if (avecItems) combo.setCurrentIndex(c.Filtre.Choix < combo.count() ? c.Filtre.Choix : -1);
  }
  if (surChangement) surChangement();
}

void ActualiserFiltreEleves(TBVbsSkinComboBox& genres, TBVbsSkinComboBox& ressources, TContenuListeElevesRessources& c) {
  // Read before the genre is handled, because refilling the resources moves this combo to the
  // stored choice. If it showed item 2 and the stored choice is 0, the comparison below must still
  // see 2 for the filter to be applied.
  const int montre = ressources.currentIndex();
  const int genre = static_cast<int>(c.Filtre.Genre) - 1;
  if (genres.currentIndex() != genre) {
    const QSignalBlocker bloque(genres);
    genres.setCurrentIndex(genre < genres.count() ? genre : -1);
    // An empty handler is passed: the filter is applied below, at most once, and not by the
    // refill.
    RemplirComboRessourcesFiltreEleves(ressources, c, {});
  }
  if (montre != c.Filtre.Choix) {
    const QSignalBlocker bloque(ressources);
    ressources.setCurrentIndex(c.Filtre.Choix < ressources.count() ? c.Filtre.Choix : -1);
    AppliquerFiltreEleves(c);
  }
}

namespace {

// Returns a copy, so a caller can go through it while the display's selection changes. The genre
// is checked because it indexes the table directly; one out of range gives an empty selection.
std::vector<std::uint32_t> flevSelection(std::uint8_t genre) {
  std::vector<std::uint32_t> elements;
  if (ContexteKit() == nullptr || genre >= NombreGenresAffichage) return elements;
  const TypeTableauIndices& selection = SelectionsParGenre()[genre].Selection;
  elements.assign(selection.Elements(), selection.Elements() + selection.Nombre());
  return elements;
}

void flevActualiserListe(std::uint8_t genre, std::uint8_t option) {
  if (ContexteKit() == nullptr || genre >= NombreGenresAffichage) return;
  // The local shared pointer keeps the list alive until its refresh returns, even if the table's
  // entry is replaced meanwhile.
  if (const std::shared_ptr<IAffichageListe> liste = SelectionsParGenre()[genre].ListeCourante) liste->Actualiser(option);
}

}  // namespace

void TServicesListeElevesKit::ActualiserListeEleves() { flevActualiserListe(GenreAffichageEleves, 0); }

void TServicesListeElevesKit::ActualiserListeCourante() {
  // The context is tested here too, although flevActualiserListe does it, because the current
  // genre is read before that call.
  if (ContexteKit() != nullptr) flevActualiserListe(GenreAffichageCourant(), 0);
}

void TServicesListeElevesKit::ActualiserAffichages() {
  // The namespace is needed: inside the class the plain name finds this method, which takes no
  // argument.
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
}

std::vector<std::uint32_t> TServicesListeElevesKit::SelectionAffichageEleves() {
  return flevSelection(GenreAffichageEleves);
}

void TServicesListeElevesKit::ViderSelectionAffichageEleves() {
  if (ContexteKit() != nullptr) ViderSelectionGenre(GenreAffichageEleves);
}

std::vector<std::uint32_t> TServicesListeElevesKit::SelectionAffichageCourant() {
  return ContexteKit() != nullptr ? flevSelection(GenreAffichageCourant()) : std::vector<std::uint32_t>{};
}

// These functions capture nothing, so they stay valid after the window that registered them is
// gone, and a second window registers the same ones again.
void InscrireConversionsListeEleves() {
  TypeInfosListe& eleves = SelectionsParGenre()[GenreAffichageEleves];
  eleves.ElementDeRessource = [](std::int32_t numero, std::uint8_t, std::uint32_t secondNumero, std::uint32_t& element,
                                 std::uint8_t) {
    // The sign is tested before the conversion: -1 would otherwise become 4294967295 and pass for
    // a student number. Element 0 means no student and makes the conversion fail.
    element = numero >= 0 ? ElementDeRessourceEleve(static_cast<std::uint32_t>(numero), secondNumero) : 0;
    return element != 0;
  };
  eleves.RessourceDElement = [](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
    numero = secondNumero = element;
    genre = secondGenre = 0;
    return true;
  };
}

// ---- The window

TCustomFicheListeEleves::TCustomFicheListeEleves(TContenuListeElevesRessources& contenu, TReglagesListes& reglages,
                                                 QWidget* parent)
    : TCustomFicheListe(parent), Contenu(contenu), Reglages(reglages), Controle(new TBVSkinListe(this)) {
  // The grid starts with its title row alone; CompterLignes adds the data rows once columns or
  // contents are there.
  Controle->SetZoKOptions(AvecMultiSelec);
  Controle->SetFixedCols(0);
  Controle->SetFixedRows(1);
  Controle->SetRowCount(1);
  Controle->SurParseur = [this](QWidget*, const QString& texte) { return RechercherTexte(texte); };
  // The hint's column counts from 1 and is used as it is, unlike the painters' column, which
  // counts from 0 and goes through CodeColonne.
  Controle->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int&) {
    nom = Controle->GetNomColonneAffichee(colonne);
    return QString::fromStdString(TexteBulle(colonne, ligne));
  };
  if (ContexteKit() != nullptr) InscrireConversionsListeEleves();
}

void TCustomFicheListeEleves::Placer(const TInfosDisposition&, TRect& rectangle) {
  Controle->setGeometry(VersQRect(rectangle));
}

void TCustomFicheListeEleves::EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes) {
  TEnregistrementColonnesFicheListe e;
  e.Identifiants = IdentifiantsColonnes(TTableColonnes::Eleves);
  e.PeintreCellule = [this](std::int32_t c) { return PeintreColonneEleve(*this, static_cast<std::uint8_t>(c)); };
  e.Edition = Edition;
  // The pointer is copied now: a context set later reaches TexteBulle, which reads the field, but
  // not these titles until the columns are registered again.
  IContextePeintresListes* titres = ContextePeintres;
  e.PeintreTitre = [this, titres](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    // Row 0 alone holds the titles; the other fixed row, where there is one, is the creation line
    // with its own painter.
    if (liste == nullptr || rang != 0) return;
    // The family title comes from the contents and needs no painters' context, so it is handled
    // before that test.
    if (CodeColonne(colonne) == coleleves::Famille) {
      DessinerTitreFamille(liste, Contenu.Servir().NomJeuFamilles(), rect);
      return;
    }
    if (titres != nullptr) DessinerTitreColonneListe(*titres, liste, NumeroListeEleves, colonne, rang, rect);
  };
  e.PeintreCreation = [this](TZoKCustomList* liste, int colonne, int, TListZoKDrawState, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr || flevConsultation()) return;
    QPainter& p = *liste->Canevas();
    const QFont police = p.font();
    const QPen crayon = p.pen();
    const std::uint8_t code = CodeColonne(colonne);
    const std::string texte = flevTexteCreation(Contenu, code);
    // While no name is pending, the name cell shows the label for a new student instead of a
    // blank. QFontInfo gives the real pixel size even for a font set in points: 16 pixels or more
    // give a label of 11, a font of 13 gives 9.
    if (code == coleleves::Nom && texte.empty()) {
      QFont gras = police;
      gras.setBold(true);
      gras.setPixelSize(QFontInfo(police).pixelSize() >= 16 ? 11 : 9);
      p.setFont(gras);
      p.setPen(VersQColor(flevMarine));
      DessinerTexteCellule(p, rect, 2, 2, QString::fromStdString(TraduireOuCle("WinConstNouveau")), DT_CENTER);
    } else {
      DessinerTexteCellule(p, rect, 2, 2, QString::fromStdString(texte), 0);
    }
    p.setFont(police);
    p.setPen(crayon);
  };
  Controle->SupprimerColonnes();  // registered again: the new columns replace the former ones
  EnregistrerColonnesFicheListe(*Controle, colonnes, e);
  CompterLignes();
}

// The fixed rows count in the grid's total: 30 students make 31 rows with the titles alone, and 32
// with the creation line.
void TCustomFicheListeEleves::CompterLignes() {
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Contenu.NombreLignes()));
}

// The selection is read as student numbers before the refill, since the list itself keeps
// positions. Read afterwards, position 3 could already be another student. The sort and the row
// count must also precede the reselection, which looks up the new positions.
void TCustomFicheListeEleves::Remplir() {
  TypeTableauIndices selection;
  LireSelection(selection);
  RemplirListeEleves(Contenu, false);
  TrierListeElevesRessources(Contenu, Reglages, TypeGroupeTri);
  CompterLignes();
  AppliquerSelection(selection);
}

void TCustomFicheListeEleves::Trier() {
  TrierListeElevesRessources(Contenu, Reglages, TypeGroupeTri);
  Controle->Invalidate();
}

// Painters, texts and hints find their student through this method, so a list that overrides it
// changes them all together.
std::uint32_t TCustomFicheListeEleves::EleveDeLigne(int ligne) const {
  return Contenu.EleveALaPosition(PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

int TCustomFicheListeEleves::LigneDEleve(std::uint32_t eleve) const {
  const std::uint32_t position = Contenu.PositionDEleve(eleve);
  // Positions count from 1, which leaves 0 for a student who is not listed.
  return position == 0 ? -1 : LigneGrilleDePosition(*Controle->ListeInterne(), position);
}

std::uint8_t TCustomFicheListeEleves::CodeColonne(int colonne) const {
  // Grid columns count from 0 and displayed ones from 1: grid column 0 asks for the name of
  // displayed column 1.
  return colonnes::NumeroColonneEleve(Controle->GetNomColonneAffichee(colonne + 1));
}

// Follows the same split as PeintreColonneEleve, the name from the record and the rest from the
// hint text. Change both together, or the text returned will differ from the one drawn.
std::string TCustomFicheListeEleves::TexteCellule(int colonne, int ligne) const {
  const std::uint8_t code = CodeColonne(colonne);
  const std::uint32_t eleve = EleveDeLigne(ligne);
  if (code == coleleves::Nom) {
    TypeEleve e;
    return TEleve::LireArticle(Contenu.GetBase(), eleve, e) ? LireTexteCourt(&e.Nom) : std::string();
  }
  return TexteBulleEleve(Contenu, code, eleve);
}

void TCustomFicheListeEleves::LireSelection(TypeTableauIndices& elements) {
  std::vector<std::uint32_t> positions;
  // Selected rows are ranked from 1 up to and including their number.
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i)
    positions.push_back(PositionSelectionnee(*Controle->ListeInterne(), i));
  elements.Liberer();
  for (std::uint32_t e :
       ElementsSelectionnesEleves(Contenu, positions, (Controle->ZoKOptions() & AvecMultiSelec) != 0))
    elements.Ajouter(e);
}

// Replaces the list's selection rather than adding to it; an empty array just clears it. Nothing
// changes, not even the old selection, when the contents do not exist.
void TCustomFicheListeEleves::AppliquerSelection(const TypeTableauIndices& elements) {
  if (!Contenu.Existe()) return;
  Controle->ViderSelection();
  const std::span<const std::uint32_t> n(elements.Elements(), elements.Nombre());
  // Worked out for the first student given, hence the test for an empty array. The count passed is
  // that of the student display's selection, not of the array received.
  if (!n.empty()) CalculerResponsableAfficheEleve(Contenu, n.front(), Contenu.Servir().SelectionAffichageEleves().size());
  for (const std::uint32_t position : PositionsElevesListes(Contenu, n))
    SelectionnerPosition(*Controle->ListeInterne(), position);
  Controle->Invalidate();
}

bool TCustomFicheListeEleves::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  return RessourceDeLigneEleve(Contenu, element, numero, genre, secondNumero, secondGenre);
}

// The option is ignored: any refresh is a full refill. The repaint is asked for here too because
// AppliquerSelection returns before its own when the contents do not exist.
void TCustomFicheListeEleves::Actualiser(std::uint8_t) {
  Remplir();
  Controle->Invalidate();
}

TComptesListeEleves TCustomFicheListeEleves::Compter() const {
  return CompteursEleves(Contenu, static_cast<std::uint32_t>(Controle->NombreLignesSelectionnees()));
}

// The students are added after the base class has handled the array, and the count returned is
// that of the whole array.
int TCustomFicheListeEleves::ElementsAffiches(TypeTableauIndices& elements) {
  TCustomFicheListe::ElementsAffiches(elements);
  for (const std::uint32_t e : brevanor::ElevesAffiches(Contenu)) elements.AjouterALaFin(e);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeEleves::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t e : brevanor::TousLesEleves(Contenu.GetBase())) elements.AjouterALaFin(e);
  return static_cast<int>(elements.Nombre());
}

// The column counts from 1 here and from 0 in TexteCellule: the first cell of a row is column 1
// for one and 0 for the other. The catalogue is asked for the current display mode, so a column it
// lacks in that mode has no hint.
std::string TCustomFicheListeEleves::TexteBulle(int colonne, int ligne) const {
  const std::string nom = Controle->GetNomColonneAffichee(colonne);
  TLigneCatalogueColonne l;
  if (ContextePeintres == nullptr ||
      !TrouverColonne(ContextePeintres->Catalogue(), ContextePeintres->ModeAffichageCourant(), NumeroListeEleves, nom, l))
    return {};
  return TexteBulleEleve(Contenu, colonnes::NumeroColonneEleve(nom), EleveDeLigne(ligne));
}

void TCustomFicheListeEleves::SelectionnerTousLesEleves() {
  for (int ligne = 1; ligne <= Controle->RowCount() - Controle->FixedRows(); ++ligne) Controle->SelectionnerLigne(ligne);
  Controle->Invalidate();
  if (ContexteKit() != nullptr) ActualiserAffichages(true);
}

void TCustomFicheListeEleves::ViderSelectionEleves() {
  Contenu.Servir().ViderSelectionAffichageEleves();
  Controle->ViderSelection();
  Controle->Invalidate();
}

// The outcome of the search is read from the table's cursor and not from its return value, so the
// search must come first. Without a base there is no cursor and the number looked up is 0. A
// student who is not listed gives the last position: 30 in a list of 30.
int TCustomFicheListeEleves::RechercherTexte(const QString& texte) {
  TNetBase* base = Contenu.GetBase();
  (void)ChercherEleveExtrait(base, texte.toStdString());
  TNetGenre* t = base != nullptr ? TEleve::Table(base) : nullptr;
  const std::uint32_t courant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  const std::uint32_t position = Contenu.PositionDEleve(courant);
  return static_cast<int>(position != 0 ? position : Contenu.NombreLignes());
}

TFicheListeEleves::TFicheListeEleves(TContenuListeElevesRessources& contenu, TReglagesListes& reglages, QWidget* parent)
    : TCustomFicheListeEleves(contenu, reglages, parent) {
  Controle->SetZoKOptions(AvecMultiSelec | AvecCreation);
  // The row count is raised before the fixed rows, so that there are never more fixed rows than
  // rows. CompterLignes comes last because it adds the students to the two fixed rows.
  Controle->SetRowCount(2);
  Controle->SetFixedRows(2);
  Controle->ListeInterne()->LibelleCreationCourt = QString::fromStdString(TraduireOuCle("WinConstNouveau"));
  CompterLignes();
}

}  // namespace brevanor
