/*
 * Carries the list modifications' drawing, dialogs and selection changes to the kit's windows. The
 * drawing functions end in one text helper, so choice rows, pending text and invitations share the
 * same top offset. The services look up a display genre's selection record and, through it, the
 * list on screen; either may be missing, and a call then does nothing or gives an empty answer. A
 * selection change has to reach the working selection, its reference copy and the list control
 * together. Choice dialogs are modal and answer with a row counted from 1, 0 meaning no choice.
 */
#include "ui/resources/ModificationsListes.h"

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Alignements.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/Selec.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/models/EtatAffichagesRessources.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

namespace {

constexpr int modlisHaut = 2;                 // every row's text 2 pixels below the top
// TColor keeps blue in its high byte, so 0x800000 is half-strength blue, not red; VersQColor has
// to convert it before Qt uses it.
constexpr TColor modlisMarine = 0x800000;     // the invitations' navy

// Alignment 1 centres and 2 aligns right; any other value falls back to left, whose flag is 0.
// DT_NOPREFIX keeps an ampersand in a name as a plain character instead of underlining the next
// one.
int modlisFormat(std::uint16_t alignement) {
  return DT_SINGLELINE | DT_NOPREFIX | (alignement == 1 ? DT_CENTER : alignement == 2 ? DT_RIGHT : 0);
}

void modlisTexte(QPainter& p, const TRect& rect, int marge, std::uint16_t alignement, const std::string& texte) {
  DessinerTexteCelluleSansFond(p, rect, marge, modlisHaut, QString::fromStdString(texte), modlisFormat(alignement));
}

// The context and the range are tested before the array is indexed, so an unknown genre gives null
// rather than a read past the end. Callers must test the result.
TypeInfosListe* modlisInfos(std::uint8_t genre) {
  if (ContexteKit() == nullptr || genre >= NombreGenresAffichage) return nullptr;
  return &SelectionsParGenre()[genre];
}

// The pointer is borrowed from the genre's record, which keeps the list; null when the genre has
// no current list.
IAffichageListe* modlisListe(std::uint8_t genre) {
  TypeInfosListe* infos = modlisInfos(genre);
  return infos != nullptr ? infos->ListeCourante.get() : nullptr;
}

bool modlisCreation(const TZoKCustomList& liste) { return liste.Activite() == TActiviteListe::Creation; }

// The invitation of a new-element row, centred.
void modlisInvite(TContexteModificationsListes& k, QPainter& p, const TRect& rect, const char* cle) {
  // The painter is shared with the rest of the cell drawing, so the bold font and navy pen must be
  // undone before returning.
  p.save();
  p.setFont(PoliceKit("Arial", k.GrandAffichage ? 8 : 7, true));
  p.setPen(VersQColor(modlisMarine));
  modlisTexte(p, rect, 0, 1, k.Traduire(cle));
  p.restore();
}

// Returns a pointer to the list's own string, not a copy, so it is for immediate drawing only.
// Null means that no handled list is in use, while an empty string still counts as a pending text.
// Without a state the genre becomes 0xFF, which matches neither teachers (0) nor classes (2).
const std::string* modlisTexteEnAttente(TContexteModificationsListes& k, bool avecClasses) {
  const std::uint8_t genre = k.Etat != nullptr ? k.Etat->GenreListeCourante : 0xFF;
  if (genre == 0 && k.ListeProfesseurs != nullptr) return &k.ListeProfesseurs->Contenu.ValeurMemorisee;
  if (genre == 2 && avecClasses && k.ListeClasses != nullptr) return &k.ListeClasses->ContenuListeClasses.TexteEnAttente;
  return nullptr;
}

}  // namespace

// ---- The choice lists

void DessinerLigneChoix(QPainter& p, const TColonneChoixListe& colonne, std::int32_t rang, const TRect& rect) {
  // A column without a text function leaves its cell with the background alone.
  if (colonne.Texte) modlisTexte(p, rect, colonne.Marge, colonne.Alignement, colonne.Texte(rang));
}

void DessinerLigneNiveau(QPainter& p, TContexteModificationsListes& k, std::int32_t rang, const TRect& rect) {
  modlisTexte(p, rect, MargeLigneNiveau, 0, TexteLigneNiveau(k, rang));
}

void DessinerLigneSite(QPainter& p, const TContexteModificationsListes& k, std::int32_t rang, const TRect& rect) {
  modlisTexte(p, rect, MargeLigneChoix, 0, TexteLigneSite(k, rang));
}

std::int32_t ExecuterChoixListe(const TChoixListe& choix, const TRect& ancre, TBVbsSkinData* skin) {
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  TBVSelecAvecHandlers* s =
      CreerSelec<TBVSelecAvecHandlers>(nullptr, QString::fromStdString(choix.Legende), skin, ancre);
  // An empty caption leaves the close button as the window made it.
  if (!choix.Annuler.empty()) s->BoutonFermer->SetCaption(QString::fromStdString(choix.Annuler));
  std::vector<int> largeurs;
  for (const TColonneChoixListe& c : choix.Colonnes) largeurs.push_back(c.Largeur);
  if (!largeurs.empty()) s->SetColonnes(largeurs);
  // The window draws each cell's background; the column's painter its text.
  s->SurTexte = [](TBVSelec*, int, int, int&, QFont&) { return QString(); };
  // The handler holds the choice list by reference, which works because the modal call below ends
  // before this function returns. The item passed to the painter counts from 0, unlike the
  // function's result. Returning false leaves a cell outside the columns or rows undrawn by this
  // handler.
  s->SurDessin = [&choix](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    if (colonne < 0 || colonne >= static_cast<int>(choix.Colonnes.size()) || item < 0) return false;
    DessinerLigneChoix(p, choix.Colonnes[static_cast<std::size_t>(colonne)], item, r);
    return true;
  };
  // Vertical lines are always left out; the modification option is added only when the choice list
  // asks for it.
  const TOptionsSelec options = OSSansLignesVerticales | (choix.AvecModification ? OSAvecModification : 0);
  // The window frees itself; its item counts from 0, the list's rows from 1.
  const int item = s->ExecuterSimple(choix.NombreLignes, -1, -1, options);
  // The shift by one frees 0 to mean no choice: with 3 rows, item 0 gives 1, item 2 gives 3, and
  // -1 or 3 gives 0. The window must not be used here, since it is already gone.
  return item >= 0 && item < choix.NombreLignes ? item + 1 : 0;
}

bool ChoisirCiviliteSousCellule(TNetBase* base, const TZoKCustomList* liste, int colonne, int ligne,
                                std::uint32_t& civilite) {
  TContexteModificationsListes k;
  k.Base = base;
  TRect ancre{};
  if (liste != nullptr) {
    // The cell's rectangle is relative to the list, while the dialog is placed on the screen, so
    // the corner is converted and the size kept. A 90 by 18 cell at (10, 40) in a list whose
    // origin is (200, 100) gives (210, 140) to (300, 158).
    const TRect c = liste->RectangleDeCellule(colonne, ligne);
    const QPoint coin = liste->mapToGlobal(QPoint(c.Left, c.Top));
    ancre = {coin.x(), coin.y(), coin.x() + c.Largeur(), coin.y() + c.Hauteur()};
  }
  const std::int32_t rang = ExecuterChoixListe(ChoixListeCivilites(k), ancre, nullptr);
  if (rang < 0) return false;
  civilite = CiviliteDeRang(base, rang);
  // A row that yields civility 0 counts as no choice, so a caller should use the value only after
  // true.
  return civilite != 0;
}

// ---- The new-element row

void DessinerNouvelleLigneNom(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect) {
  if (ConsultationSeuleListes(k) || !modlisCreation(liste)) return;
  // Passing true lets the class list's pending text be drawn as well as the teacher list's.
  if (const std::string* texte = modlisTexteEnAttente(k, true)) modlisTexte(p, rect, MargeLigneChoix, 0, *texte);
}

void DessinerInviteAjouter(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect) {
  if (ConsultationSeuleListes(k)) return;
  // The pending text takes the invitation's place, even when it is still empty. Classes are
  // excluded by the false argument, so their list keeps showing the invitation.
  if (modlisCreation(liste))
    if (const std::string* texte = modlisTexteEnAttente(k, false)) {
      modlisTexte(p, rect, MargeLigneChoix, 0, *texte);
      return;
    }
  modlisInvite(k, p, rect, "WinAffRessourceAjouter");
}

void DessinerInviteModifier(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect) {
  if (ConsultationSeuleListes(k) || modlisCreation(liste)) return;
  modlisInvite(k, p, rect, "WinAffRessourceModifier");
}

// ---- The services over the kit

std::uint8_t TServicesModificationsListesKit::GenreAffichageCourant() {
  // The namespace qualifier is required: the bare name would find this method again and recurse
  // without end.
  return ContexteKit() != nullptr ? brevanor::GenreAffichageCourant() : 0;
}

// The caller gets its own copy, so it can change the selection while going through the result.
std::vector<std::uint32_t> TServicesModificationsListesKit::ElementsSelectionnes(std::uint8_t genreAffichage) {
  TypeInfosListe* infos = modlisInfos(genreAffichage);
  if (infos == nullptr) return {};
  const std::uint32_t* e = infos->Selection.Elements();
  return e != nullptr ? std::vector<std::uint32_t>(e, e + infos->Selection.Nombre()) : std::vector<std::uint32_t>{};
}

bool TServicesModificationsListesKit::RessourceDeLigne(std::uint8_t genreAffichage, std::uint32_t element,
                                                       std::uint32_t& numero, std::uint8_t& genre,
                                                       std::uint32_t& numeroPropre, std::uint8_t& genrePropre) {
  // The outputs are cleared first, so they hold 0 and not old values when the genre has no list.
  numero = numeroPropre = 0;
  genre = genrePropre = 0;
  IAffichageListe* liste = modlisListe(genreAffichage);
  return liste != nullptr && liste->RessourceDElement(element, numero, genre, numeroPropre, genrePropre);
}

bool TServicesModificationsListesKit::ElementDeRessource(std::uint8_t genreAffichage, std::uint32_t ressourceAffichee,
                                                         std::uint8_t genreAffiche, std::uint32_t ressource,
                                                         std::uint8_t genre, std::uint32_t& element) {
  // The element is 0 unless the genre's conversion sets it. That conversion is optional, and it
  // takes the element before the resource's genre, the reverse of this method's order.
  element = 0;
  TypeInfosListe* infos = modlisInfos(genreAffichage);
  return infos != nullptr && infos->ElementDeRessource &&
         infos->ElementDeRessource(static_cast<std::int32_t>(ressourceAffichee), genreAffiche, ressource, element,
                                   genre);
}

// The selection is rebuilt first, then its reference copy, and the control comes last because it
// is set from the finished selection. With no list on screen the two stored selections are still
// updated.
void TServicesModificationsListesKit::RemplacerSelection(std::uint8_t genreAffichage,
                                                         const std::vector<std::uint32_t>& elements) {
  TypeInfosListe* infos = modlisInfos(genreAffichage);
  if (infos == nullptr) return;
  infos->Selection.Reinitialiser();
  for (const std::uint32_t e : elements) (void)infos->Selection.Ajouter(e);  // a repeated element is kept once
  infos->Selection.Copier(infos->SelectionReference);
  if (infos->ListeCourante) infos->ListeCourante->AppliquerSelection(infos->Selection);
}

void TServicesModificationsListesKit::ViderSelection(std::uint8_t genreAffichage) {
  if (ContexteKit() != nullptr) ViderSelectionGenre(genreAffichage);
}

// Works the opposite way to RemplacerSelection: the rows are selected in the control, then read
// back as elements. With 6 rows of which 1 is fixed, the loop covers rows 1 to 5. The reading must
// follow the loop, or the stored selection would miss rows.
void TServicesModificationsListesKit::SelectionnerToutesLesLignes(std::uint8_t genreAffichage) {
  TypeInfosListe* infos = modlisInfos(genreAffichage);
  TBVSkinListe* l = infos != nullptr && infos->ListeCourante ? infos->ListeCourante->Liste() : nullptr;
  if (l == nullptr) return;
  // The data rows are numbered from 1 below the fixed rows.
  for (int ligne = 1; ligne <= l->RowCount() - l->FixedRows(); ++ligne) l->SelectionnerLigne(ligne);
  infos->ListeCourante->LireSelection(infos->Selection);
  infos->Selection.Copier(infos->SelectionReference);
}

void TServicesModificationsListesKit::ActualiserListe(std::uint8_t option) {
  if (IAffichageListe* liste = modlisListe(GenreAffichageCourant())) liste->Actualiser(option);
}

// Without a kit context or an application the answer is false, so the lists count as editable.
bool TServicesModificationsListesKit::ConsultationSeule() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
         EtatAffichages().Application->ModeConsultation();
}

// When the question is not to be shown it counts as answered yes; once shown, any answer but Yes
// is a refusal.
bool TServicesModificationsListesKit::Question(const std::string& texte, bool afficher) {
  return !afficher || AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo) == mrYes;
}

void TServicesModificationsListesKit::Information(const std::string& texte) {
  (void)AfficherMessage(true, texte, {}, 0, MDBOk);  // a report: its answer is OK
}

// Unlike Question, the display flag is handed on, so the called function also decides the answer
// and the box's state when nothing is shown.
bool TServicesModificationsListesKit::ConfirmationAvecCase(const std::string& texte, const std::string& texteCase,
                                                           bool& coche, bool afficher) {
  return ConfirmationAvecCheckBox(QString::fromStdString(texte), QString::fromStdString(texteCase), afficher, coche) ==
         mrYes;
}

// The anchor is the whole list control in screen coordinates; it stays empty when the current
// genre has no list.
std::int32_t TServicesModificationsListesKit::ChoisirDansListe(const TChoixListe& choix) {
  TRect ancre{};
  IAffichageListe* liste = modlisListe(GenreAffichageCourant());
  if (TBVSkinListe* l = liste != nullptr ? liste->Liste() : nullptr)
    ancre = DepuisQRect(QRect(l->mapToGlobal(QPoint(0, 0)), l->size()));
  // The installed skin comes first, then the application's main one; with neither, the dialog
  // receives null.
  TBVbsSkinData* skin = Skin;
  if (skin == nullptr && ContexteKit() != nullptr && EtatAffichages().Application != nullptr)
    skin = EtatAffichages().Application->SkinPrincipale();
  return ExecuterChoixListe(choix, ancre, skin);
}

// The sheet is emptied first so that courses from an earlier call do not mix with these. The
// resources' courses gather in the sheet's selection, which is copied out only after the last one
// is added, then displayed.
void TServicesModificationsListesKit::AfficherCoursDesRessources(
    const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->FicheGlobale == nullptr) return;
  k->FicheGlobale->Vider();
  for (const auto& [genre, numero] : ressources) AjouterCoursPlacesRessourceFiche(genre, numero);
  TTableauIndices cours;
  CopierSelectionFicheCours(cours);
  AfficherCoursDansFiches(cours, k->FicheGlobale);
  k->GetAffichages().ActualiserFicheCours(true);
}

// Edits the caller's list in place: the set is filtered, then serves only as a membership test. If
// 3 is filtered out of 7, 3, 9, the list becomes 7, 9. A number given twice and kept stays twice,
// and without a base the list is unchanged.
void TCommandesListesModifications::AvertirCoursDejaPrecises(const TCommandeMenu&, std::vector<std::uint32_t>& cours) {
  if (K.Base == nullptr) return;
  TTableauIndices ensemble;
  for (const std::uint32_t n : cours) ensemble.Inserer(n);
  FiltrerCoursAPreciser(K.Base, ensemble);
  // The kept courses, in the order they were given.
  std::erase_if(cours, [&](std::uint32_t n) { return !ensemble.Contient(n); });
}

}  // namespace brevanor
