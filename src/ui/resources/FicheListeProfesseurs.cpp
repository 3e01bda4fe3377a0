/*
 * Presents the teachers of a shared contents record in a grid, translating between grid rows
 * (fixed rows included), positions in the contents and teacher numbers. The constructor leaves the
 * grid without data rows; EnregistrerColonnes attaches painters and editors, and Remplir loads the
 * rows. Filling, refreshing and adding a teacher go through CompterLignes, which also renews the
 * services and sources in Ligne, the single column row that painters and editors share.
 * EditeurColonne picks the editor of a column, and the editing actions reach back through the
 * services interface for selection, sorting and refresh; requests the list cannot answer go to
 * Autres().
 */
#include "ui/resources/FicheListeProfesseurs.h"

#include "ui/resources/ListeProfesseurs.h"

#include <QApplication>

#include "core/objects/Duree.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

// In hours, whereas durations are held in days: EditerDuree divides by 24, so the limit it passes
// is 99 / 24 = 4.125 days.
constexpr std::int32_t flpQuotiteServiceMaxHeures = 99;
constexpr double flpQuotiteAnnuelleMax = 1.0e6;  // days: no upper limit in practice
constexpr std::uint32_t flpSortieAnnulee = 2;

// Stands in when a window has no AutresServices, so the forwarding methods need no null test: they
// then get the interface's own default answers. One instance serves all windows.
IServicesEditionProfesseurs flpAucun;

// The editor's exit state in the teacher actions' bits: 2 cancelled, 16 left by moving out.
std::uint32_t flpEtatSortie() {
  // Without a kit context no exit mark can be read, and the entry counts as neither cancelled nor
  // left. Both bits can be set together, since each mark is tested on its own.
  const TContexteKit* k = ContexteKit();
  if (k == nullptr) return 0;
  std::uint32_t etat = 0;
  if (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Annule)) etat |= flpSortieAnnulee;
  if (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Quitte)) etat |= SortieCelluleEditeur;
  return etat;
}

// Columns whose value is chosen rather than typed; EditeurColonne sends them to
// EditerChoixProfesseur.
bool flpColonneChoix(std::int32_t c) {
  return c == ColonneProfesseurCivilite || c == ColonneProfesseurDemiPension || c == ColonneProfesseurDiscipline ||
         c == ColonneProfesseurStatut || c == ColonneProfesseurMaxHeuresServices || c == ColonneProfesseurRemplacant ||
         c == ColonneProfesseurMatierePref;
}

// Columns edited in a window of their own. The working-time columns are tested as a range, both
// ends included, so their identifiers have to stay contiguous.
bool flpColonneFenetre(std::int32_t c) {
  return c == ColonneProfesseurAHE || c == ColonneProfesseurDecharge || c == ColonneProfesseurClasses ||
         (c >= ColonneProfesseurTempsTravailPremiere && c <= ColonneProfesseurTempsTravailDerniere);
}

// The column whose cell edits NombreHeuresP1, through EditerHeuresPremierePeriode.
constexpr std::int32_t flpColonneHeuresP1 = 33;

}  // namespace

// The list control is created as a child of this window, so the callbacks below can capture the
// window itself.
TCustomFicheListeProfesseurs::TCustomFicheListeProfesseurs(TListeProfesseursCourante& liste, QWidget* parent)
    : TCustomFicheListe(parent), Etat(liste), Controle(new TBVSkinListe(this)) {
  if (ContexteKit() != nullptr) InscrireConversionsListeProfesseurs();
  // The column row starts on no teacher (0); the text editor sets the teacher of its own row
  // before it reads or writes through it.
  Ligne = Etat.Genre.LigneColonnes(0);
  Controle->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecModification);
  Controle->SetFixedCols(0);
  // The row count equals the fixed rows, so the grid has no data row until CompterLignes adds the
  // contents' rows to it.
  Controle->SetFixedRows(2);
  Controle->SetRowCount(2);
  Controle->SurContinuerEdition = [this](QWidget*, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    ProchaineCelluleVide(c, t, o);
  };
  Controle->SurParseur = [this](QWidget*, const QString& texte) { return RechercherTexte(texte); };
  // The first window to find the place free answers the editing services; a later one leaves it in
  // place. The context is remembered so that the destructor undoes the registration in the same
  // context, even if another one is current by then.
  if (TContexteFichesCours* k = ContexteFichesCours(); k != nullptr && k->EditionProfesseurs == nullptr) {
    k->EditionProfesseurs = this;
    ContexteInstalle = k;
  }
}

TCustomFicheListeProfesseurs::~TCustomFicheListeProfesseurs() {
  // The comparison with this window keeps the destructor from removing a registration that another
  // window has made since. The context is reached through the kept pointer, so it must outlive the
  // window.
  if (ContexteInstalle != nullptr && ContexteInstalle->EditionProfesseurs == this) ContexteInstalle->EditionProfesseurs = nullptr;
}

void TCustomFicheListeProfesseurs::Placer(const TInfosDisposition&, TRect& rectangle) {
  Controle->setGeometry(VersQRect(rectangle));
}

IServicesEditionProfesseurs& TCustomFicheListeProfesseurs::Autres() {
  return AutresServices != nullptr ? *AutresServices : flpAucun;
}

// ---- Columns

void TCustomFicheListeProfesseurs::EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes) {
  // ServicesPeintres, ContextePeintres and NumeroListe are copied into local objects here, so they
  // must be set before this call; a later change does not reach columns already registered. Ligne
  // is passed by address instead, so its later changes are seen by the painters.
  TPeintresColonnesProfesseurs peintres;
  peintres.Ligne = &Ligne;
  peintres.Services = ServicesPeintres;
  peintres.ProfesseurDeLigne = [this](int ligne) { return ProfesseurDeLigne(ligne); };
  TTitresColonnesProfesseurs titres;
  titres.Contexte = ContextePeintres;
  titres.NumeroListe = NumeroListe;
  TEnregistrementColonnesFicheListe e;
  e.Identifiants = ColonnesProfesseurs;
  // Holds the local painters by reference, so this function can be called only until the method
  // returns.
  e.PeintreCellule = [&](std::int32_t c) { return peintres.PeintreCellule(c); };
  e.Edition = [this](std::int32_t c) { return EditeurColonne(c); };
  e.PeintreTitre = PeintreTitre ? PeintreTitre : titres.PeintreTitre();
  EnregistrerColonnesFicheListe(*Controle, colonnes, e);
  // Also gives Ligne the current services and sources, which the painters read.
  CompterLignes();
}

// The tests run in order and the first match wins: a column whose descriptor asks for text entry
// gets the text editor even if a later test would accept it. Columns that match nothing go to
// EditeurAutreColonne, or get an empty callback when it is unset.
TRappelEdition TCustomFicheListeProfesseurs::EditeurColonne(std::int32_t colonne) {
  const TDescriptionColonneProfesseur& d = DescriptionColonne(DescriptionsColonnesProfesseurs, colonne);
  if (d.Edition == EditionTexte)
    return [this, colonne](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
      EditerTexte(colonne, l, c, r, continuer, touche);
    };
  if (flpColonneChoix(colonne))
    return [this, colonne](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
      // On the creation row the action is told so by the flag, as the row has no teacher of its
      // own.
      continuer = EditerChoixProfesseur(colonne, ProfesseurDeLigne(r), EstLigneCreation(*l, r));
    };
  if (flpColonneFenetre(colonne))
    return [this, colonne](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
      continuer = EditerFenetreProfesseur(colonne, ProfesseurDeLigne(r), EstLigneCreation(*l, r));
    };
  if (colonne == ColonneProfesseurQuotiteService || colonne == ColonneProfesseurQuotiteAnnuelle)
    return [this, colonne](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation&) {
      EditerDuree(colonne, l, c, r, continuer);
    };
  if (colonne == flpColonneHeuresP1)
    return [this](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
      EditerHeuresPremierePeriode(l, c, r, continuer, touche);
    };
  // The other columns are edited by the windows of their subsystems, or not at all.
  return EditeurAutreColonne ? EditeurAutreColonne(colonne) : TRappelEdition{};
}

void TCustomFicheListeProfesseurs::EditerTexte(std::int32_t colonne, TZoKCustomList* liste, int c, int r,
                                               bool& continuer, TypeToucheDeValidation& touche) {
  // Set first, so that each early return below ends the entry instead of moving to another cell.
  continuer = false;
  const TDescriptionColonneProfesseur& d = DescriptionColonne(DescriptionsColonnesProfesseurs, colonne);
  const bool creation = EstLigneCreation(*liste, r);
  const std::uint32_t professeur = ProfesseurDeLigne(r);
  // The creation row needs a column that can create a teacher; a data row needs an existing
  // teacher.
  if (creation ? d.Creer == nullptr : professeur == 0) return;
  // Text and emptiness are read through the shared row, so it must be on this teacher first.
  Ligne.Professeur = professeur;
  QString texte;
  // Stays true on the creation row, where there is no earlier value; on a data row it tells
  // whether the cell was empty before the entry.
  bool vide = true;
  if (!creation) {
    texte = QString::fromStdString(TexteColonne(d, Ligne));
    vide = ColonneVide(d, Ligne);
  }
  if (!EditerCelluleTexte(liste, 0, c, r, static_cast<int>(d.LongueurMax), true, d.Obligatoire != 0,
                          ToucheRetourOuTabulation, touche, texte))
    return;
  TFinSaisieProfesseur fin;
  fin.Colonne = colonne;
  fin.LigneCreation = creation;
  fin.CelluleVide = vide;
  // Read after the editor has closed, since it describes how this entry ended.
  fin.EtatSortie = flpEtatSortie();
  // The entry works on a copy of the remembered value and of the added-rows state; the two values
  // are written back to the contents once it has finished.
  TSaisieListeProfesseurs saisie;
  saisie.ValeurMemorisee = Etat.Contenu.ValeurMemorisee;
  saisie.LignesAjoutees = Etat.Contenu.LignesAjoutees != 0;
  // Run by TerminerSaisieTexteProfesseur to apply a value. It sets the teacher again because Ligne
  // is shared and may have been moved to another row while the editor was open.
  const auto appliquer = [&](const std::string& valeur) {
    Ligne.Professeur = professeur;
    Ligne.ValeurSaisie = valeur;
    return AppliquerSaisieColonne(d, Ligne, valeur, fin.EtatSortie);
  };
  continuer = TerminerSaisieTexteProfesseur(saisie, fin, texte.toStdString(), appliquer);
  Etat.Contenu.ValeurSaisie = saisie.ValeurSaisie;
  Etat.Contenu.ValeurMemorisee = saisie.ValeurMemorisee;
}

void TCustomFicheListeProfesseurs::EditerDuree(std::int32_t colonne, TZoKCustomList* liste, int c, int r,
                                               bool& continuer) {
  continuer = false;
  const std::uint32_t professeur = ProfesseurDeLigne(r);
  TypeProfesseur p;
  // Quotas belong to an existing record, so the creation row is refused, as is a teacher whose
  // record cannot be read.
  if (EstLigneCreation(*liste, r) || !TAccesProfesseurs::LireArticle(Etat.Genre.GetBase(), professeur, p)) return;
  const bool service = colonne == ColonneProfesseurQuotiteService;
  TDuree valeur(service ? p.QuotiteService : p.QuotiteAnnuelle);
  // Both limits are in days, like the stored quotas: 4.125 for the service quota, one million for
  // the annual one.
  const TDuree maximum(service ? flpQuotiteServiceMaxHeures / 24.0 : flpQuotiteAnnuelleMax);
  // The result of the change is dropped and continuer stays false, so a duration entry does not go
  // on to the next empty cell, even when it succeeds.
  if (SaisirDureeTDuree(liste, liste->RectangleDeCellule(c, r), true, false, 0, TDuree(0), maximum, valeur))
    (void)ModifierQuotiteProfesseurCellule(colonne, professeur, valeur.Valeur());
}

void TCustomFicheListeProfesseurs::EditerHeuresPremierePeriode(TZoKCustomList* liste, int c, int r, bool& continuer,
                                                               TypeToucheDeValidation& touche) {
  continuer = false;
  const std::uint32_t professeur = ProfesseurDeLigne(r);
  TypeProfesseur p;
  if (EstLigneCreation(*liste, r) || !TAccesProfesseurs::LireArticle(Etat.Genre.GetBase(), professeur, p)) return;
  QString texte = QString::number(p.NombreHeuresP1);
  if (!EditerNombreDansRectangle(liste, 0, liste->RectangleDeCellule(c, r), QStringLiteral("###"), false, true, false,
                                 ToucheRetourOuTabulation, touche, texte, false))
    return;
  // Must be read after the editor closes; moving out of the cell sets this bit.
  const bool quitte = (flpEtatSortie() & SortieCelluleEditeur) != 0;
  // An emptied cell means zero hours, not a cancelled entry.
  const std::string saisi = texte.trimmed().isEmpty() ? std::string("0") : texte.toStdString();
  // The change comes first in the condition, so it is attempted in every case; the other tests
  // only decide whether to continue. With 0 hours before and 12 typed, an accepted change goes on
  // to the next cell; with 8 before, 12 is stored but the entry stops there.
  continuer = ModifierHeuresPremierePeriodeProfesseur(professeur, saisi) && p.NombreHeuresP1 == 0 && !quitte;
}

// ---- Contents

void TCustomFicheListeProfesseurs::CompterLignes() {
  // The shared column row is brought up to date with the contents before the grid is resized, as
  // painters read through it.
  Ligne.Services = Etat.Genre.ServicesColonnes;
  Ligne.Sources = Etat.Contenu.Sources;
  // With 2 fixed rows and 30 teachers the grid gets 32 rows.
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Etat.Contenu.NombreLignes()));
}

void TCustomFicheListeProfesseurs::Remplir(std::uint8_t sources) {
  Etat.Contenu.Remplir(Etat.Tri.CritereTri, sources);
  CompterLignes();
  Controle->Invalidate();
}

// Only the order changes, not the number of rows, so the rows are not counted again.
void TCustomFicheListeProfesseurs::ChangerCritereTri(std::uint8_t colonne) {
  Etat.Tri.CritereTri = colonne;
  TrierProfesseurs();
}

std::uint32_t TCustomFicheListeProfesseurs::ProfesseurDeLigne(int ligne) const {
  return Etat.Contenu.RessourceALaPosition(PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

int TCustomFicheListeProfesseurs::LigneDeProfesseur(std::uint32_t professeur) const {
  return LigneGrilleDePosition(*Controle->ListeInterne(), Etat.Contenu.PositionDeRessource(professeur));
}

std::string TCustomFicheListeProfesseurs::TexteCellule(int colonne, int ligne) {
  // Grid columns count from 0 but displayed columns from 1: grid column 0 asks for the identifier
  // of displayed column 1.
  return TexteCelluleListeProfesseurs(Etat.Genre, Etat.Contenu, Controle->GetNomColonneAffichee(colonne + 1),
                                      PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

// ---- The list-form operations

void TCustomFicheListeProfesseurs::LireSelection(TypeTableauIndices& numeros) {
  std::vector<std::uint32_t> positions;
  // The selection is indexed from 1, and its row numbers are used directly as positions in the
  // contents, unlike grid rows, which go through PositionDeLigneGrille.
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i) positions.push_back(Controle->LigneSelectionnee(i));
  Etat.Contenu.LireSelection(positions, (Controle->ZoKOptions() & AvecMultiSelec) != 0, numeros);
}

void TCustomFicheListeProfesseurs::AppliquerSelection(const TypeTableauIndices& numeros) {
  // Cleared first, so the new selection replaces the old one; teachers that are not listed yield
  // no position to select.
  Controle->ViderSelection();
  const std::span<const std::uint32_t> n(numeros.Elements(), numeros.Nombre());
  for (const std::uint32_t position : Etat.Contenu.PositionsDeRessources(n))
    Controle->SelectionnerLigne(static_cast<int>(position));
  Controle->Invalidate();
}

bool TCustomFicheListeProfesseurs::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                     std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  genre = secondGenre = GenreProfesseur;
  const std::uint32_t position = Etat.Contenu.PositionDeRessource(element);
  // Position 0 means not listed and skips the move. Otherwise the answer also depends on the move
  // succeeding, so a true result leaves the table on this teacher.
  if (position != 0 && Etat.Contenu.PositionnerALaPosition(position)) {
    numero = secondNumero = element;
    return true;
  }
  numero = secondNumero = 0;
  (void)Etat.Contenu.PositionnerRessourceDeLigne();
  return false;
}

void TCustomFicheListeProfesseurs::Actualiser(std::uint8_t) {
  // Vanished teachers leave before the count, otherwise the grid would keep rows with no teacher
  // behind them.
  Etat.Contenu.RetirerDisparus();
  CompterLignes();
  Controle->Invalidate();
}

bool TCustomFicheListeProfesseurs::AffichageProfesseurs() {
  TAffichageApp* a = Affichage();
  // Without a composition the window shows its own teacher list.
  return Composition() == nullptr || (a != nullptr && a->Genre == GenreAffichageProfesseurs);
}

bool TCustomFicheListeProfesseurs::Compter(TComptesListe& comptes) {
  if (!Etat.Contenu.Existe() || !AffichageProfesseurs()) return false;
  comptes = CompterListeProfesseurs(Etat.Genre.GetBase(), Etat.Contenu,
                                    static_cast<std::uint32_t>(Controle->NombreLignesSelectionnees()));
  return true;
}

int TCustomFicheListeProfesseurs::ElementsAffiches(TypeTableauIndices& elements) {
  // The base class fills the table first and the teachers are appended after it, so the returned
  // count covers both.
  TCustomFicheListe::ElementsAffiches(elements);
  for (const std::uint32_t p : Etat.Contenu.RessourcesEnStockage()) elements.AjouterALaFin(p);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeProfesseurs::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t p : TousLesProfesseursListe(Etat.Genre)) elements.AjouterALaFin(p);
  return static_cast<int>(elements.Nombre());
}

// ---- Events of the list control

void TCustomFicheListeProfesseurs::ProchaineCelluleVide(const TListCoord& cellule, TypeToucheDeValidation touche,
                                                        TListCoord& offset) {
  const TZoKStringList& l = *Controle->ListeInterne();
  // The creation row has no position in the contents to search from, so the control's default move
  // applies.
  if (EstLigneCreation(l, cellule.Y)) {
    TZoKCustomList::ReponseParDefaut(cellule, touche, offset);
    return;
  }
  // The column offset is 0, so the entry stays in its column: an offset of 3 goes three rows down.
  // The column is shifted by one as in TexteCellule.
  offset = {0, DecalageCelluleVideSuivanteProfesseurs(Etat.Genre, Etat.Contenu, Controle->GetNomColonneAffichee(cellule.X + 1),
                                                      PositionDeLigneGrille(l, cellule.Y))};
}

int TCustomFicheListeProfesseurs::RechercherTexte(const QString& texte) {
  return static_cast<int>(Etat.Contenu.RechercherTexte(texte.toStdString()));
}

// ---- IServicesEditionProfesseurs

std::vector<std::uint32_t> TCustomFicheListeProfesseurs::ProfesseursSelectionnes() {
  TypeTableauIndices numeros;
  numeros.Initialiser();
  LireSelection(numeros);
  // Copied out while the local table still exists, as the pointers belong to it.
  return {numeros.Elements(), numeros.Elements() + numeros.Nombre()};
}

void TCustomFicheListeProfesseurs::SelectionnerProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  TypeTableauIndices numeros;
  numeros.Initialiser();
  for (const std::uint32_t p : professeurs) numeros.Ajouter(p);
  AppliquerSelection(numeros);
  // Comes after the selection is applied, so that it shows the new rows and not the previous ones.
  Controle->MontrerSelection();
}

void TCustomFicheListeProfesseurs::TrierProfesseurs() {
  // Clears the mark set by MarquerTriProfesseursEnAttente, as the sort it announced is done here.
  // The sort column is handed over even when unchanged, because edited values may have changed the
  // keys.
  Etat.Tri.TriEnAttente = false;
  Etat.Contenu.SetCritereTri(Etat.Tri.CritereTri);
  Controle->Invalidate();
}

void TCustomFicheListeProfesseurs::AjouterLigneNouveauProfesseur(std::uint32_t professeur) {
  // The grid is resized only when the contents took the teacher in.
  if (Etat.Contenu.AjouterLigneCreee(professeur)) CompterLignes();
}

void TCustomFicheListeProfesseurs::ActualiserAffichages() {
  Actualiser(0);
  // This list is refreshed before the other displays. AutresServices must not point to this
  // window, or this call and the forwarding methods below would call themselves without end.
  Autres().ActualiserAffichages();
}

std::vector<std::uint32_t> TCustomFicheListeProfesseurs::ProfesseursMarques() { return Autres().ProfesseursMarques(); }
bool TCustomFicheListeProfesseurs::ChoisirValeurProfesseur(std::int32_t colonne, std::uint32_t professeur,
                                                           std::uint32_t& valeur) {
  return Autres().ChoisirValeurProfesseur(colonne, professeur, valeur);
}
bool TCustomFicheListeProfesseurs::ChoisirJoursDemiPension(const std::vector<std::uint32_t>& professeurs,
                                                           std::uint8_t& ajoutes, std::uint8_t& retires) {
  return Autres().ChoisirJoursDemiPension(professeurs, ajoutes, retires);
}
bool TCustomFicheListeProfesseurs::OuvrirFenetreProfesseur(std::int32_t colonne, std::uint32_t professeur,
                                                           const std::string& titre) {
  return Autres().OuvrirFenetreProfesseur(colonne, professeur, titre);
}
bool TCustomFicheListeProfesseurs::AffichageIndisponibilitesProfesseurs() {
  return Autres().AffichageIndisponibilitesProfesseurs();
}
void TCustomFicheListeProfesseurs::ActualiserAffichageCourant() { Autres().ActualiserAffichageCourant(); }
void TCustomFicheListeProfesseurs::MettreAJourCiviliteServices(std::uint32_t professeur) {
  Autres().MettreAJourCiviliteServices(professeur);
}
void TCustomFicheListeProfesseurs::MettreAJourTitresGrilleZoom() { Autres().MettreAJourTitresGrilleZoom(); }
void TCustomFicheListeProfesseurs::Bip() {
  // Tests the pointer itself instead of using Autres(), so that without other services the
  // application's beep is heard rather than the default answer.
  if (AutresServices != nullptr)
    AutresServices->Bip();
  else
    QApplication::beep();
}
bool TCustomFicheListeProfesseurs::ARelationsRemplacant(std::uint32_t professeur) {
  return Autres().ARelationsRemplacant(professeur);
}
bool TCustomFicheListeProfesseurs::SupprimerRelationsRemplacant(std::uint32_t professeur, std::string& refus) {
  return Autres().SupprimerRelationsRemplacant(professeur, refus);
}
bool TCustomFicheListeProfesseurs::CreerRelationRemplacant(std::uint32_t professeur, std::uint32_t matiere,
                                                           std::string& refus) {
  return Autres().CreerRelationRemplacant(professeur, matiere, refus);
}

}  // namespace brevanor
