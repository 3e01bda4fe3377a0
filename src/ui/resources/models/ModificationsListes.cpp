/*
 * Carries out menu commands on the selected rows of a resource display: changing a discipline,
 * civility, site, level, hours maximum or head count, setting extraction marks, selecting. A
 * changing command refuses a read-only base, gets the new value from a dialog, sorts the selected
 * resources by kind, asks for confirmation from two rows up and writes within one transaction. It
 * then raises a sort request where the changed column orders the list, and refreshes the display.
 * Dialogs, selection and refresh go through the services of the context, which also holds the
 * base, settings and display state that the functions share.
 */
#include "ui/resources/models/ModificationsListes.h"

#include <set>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/models/EtatAffichagesRessources.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

using TOwnResources = std::array<std::vector<std::uint32_t>, NombreGenresRessourcesListes>;

// The sort columns that show the attributes changed here.
constexpr std::uint8_t modlisColonneDisciplineProfesseurs = 21, modlisColonneCiviliteProfesseurs = 1,
                       modlisColonneHSMaxProfesseurs = 31, modlisColonneCiviliteResponsables = 1,
                       modlisColonneSiteSalles = 2, modlisColonneNiveauClasses = 5;

// Nothing is written on a base open for consultation only: the commands stop before any dialog.
bool modlisLectureSeule(TContexteModificationsListes& k) { return ConsultationSeuleListes(k); }

void modlisEnTransaction(TNetBase* base, const std::function<void()>& travail) {
  ExecuterEnTransactionListes(base, travail);
}

// An order of one value over an array of records of the table (nothing for an empty array).
void modlisTableau(TNetGenre* table, const char* ordre, const TParametreOrdre& parametre,
                   const std::vector<std::uint32_t>& numeros) {
  if (table == nullptr || numeros.empty()) return;
  // The array stays owned by this function and is lent to the order for the length of the call.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  const TParametreOrdre p[] = {parametre};
  (void)ExecuterProcedureClasse(table, ordre, p, nullptr, 0, tableau.get());  // a refusal leaves its records as they were
}

// A unit order of one value on record N of the table.
void modlisUnite(TNetGenre* table, std::uint32_t numero, const char* ordre, std::span<const TParametreOrdre> p) {
  // The result is dropped, so a refusal on one record stops neither the caller's loop over the
  // others nor its transaction.
  if (table == nullptr) return;
  (void)ProcedureClasseParNumero(table, numero, nullptr, [&](TResultatParCode** r) {
    return ExecuterProcedureClasse(table, ordre, p, r, 0);
  });
}

// The member pointer says which list's request to raise. The flag is only raised here: when the
// changed column isn't the sort column, a request already pending stays as it was.
void modlisReTri(std::uint8_t TReglagesListes::*requete, bool trie, TContexteModificationsListes& k) {
  if (k.Reglages != nullptr && trie) k.Reglages->*requete = 1;
}

// The own resources of the current display's selected elements, by resource genre; the count
// of elements selected.
std::size_t modlisRessourcesPropres(TContexteModificationsListes& k, std::uint8_t genreAffichage, TOwnResources& ens) {
  // The count is of selected rows, not of resources found. With three rows of which one has no
  // resource, it returns 3 while the arrays receive two numbers, and the confirmation is based on
  // the 3. The kind is checked against the array's size because it is used as the index.
  const std::vector<std::uint32_t> elements = k.Servir().ElementsSelectionnes(genreAffichage);
  for (const std::uint32_t e : elements) {
    TRessourceElement r;
    if (RessourceElementAffichage(k, genreAffichage, e, r) && r.GenrePropre < NombreGenresRessourcesListes)
      ens[r.GenrePropre].push_back(r.NumeroPropre);
  }
  return elements.size();
}

// Step 3 of the commands: with two or more elements, the confirmation (shown when the
// confirmations are on).
bool modlisConfirmer(TContexteModificationsListes& k, std::size_t selectionnes, const char* cle) {
  // Zero or one row passes without a question, so a command on an empty selection goes on to a
  // transaction that writes nothing.
  return selectionnes < 2 || k.Servir().Question(k.Traduire(cle), k.AfficherConfirmations);
}

// Steps 1 and 2: the read-only refusal, the dialog, the painters' row chosen (-1: none).
std::int32_t modlisChoisir(TContexteModificationsListes& k, TChoixListe (*choix)(TContexteModificationsListes&)) {
  // This test comes before the list is built: a null base counts as read-only, so the row builders
  // run only with a base.
  if (modlisLectureSeule(k)) return -1;
  return RangDeLigneChoisie(k.Servir().ChoisirDansListe(choix(k)));
}

// Gives 0 for a rank outside the list: with the numbers 7 and 9, rank 1 gives 9, ranks 2 and -1
// give 0. The sign is tested before the cast, which would turn -1 into a huge index.
std::uint32_t modlisARang(const std::vector<std::uint32_t>& numeros, std::int32_t rang) {
  return rang >= 0 && static_cast<std::size_t>(rang) < numeros.size() ? numeros[static_cast<std::size_t>(rang)] : 0;
}

// This list and the two below serve the dialog's row count, its texts and the record of the chosen
// rank. The three uses must read the same index, or the row shown and the record written would
// differ. The list is read again at each use, not kept.
std::vector<std::uint32_t> modlisDisciplines(TNetBase* base) { return NumerosSelonIndex(TDiscipline::Table(base), 6); }
std::vector<std::uint32_t> modlisCivilites(TNetBase* base) { return NumerosSelonIndex(TableCivilite(base), 3); }
std::vector<std::uint32_t> modlisSites(TNetBase* base) { return NumerosSelonIndex(TSite::Table(base), 3); }

// Fills what the choice lists have in common; the columns are left to the caller.
TChoixListe modlisChoix(const TContexteModificationsListes& k, const char* legende, std::int32_t lignes) {
  TChoixListe c;
  c.Legende = k.Traduire(legende);
  c.Annuler = k.Traduire("WinAffRessourceAnnuler");
  c.NombreLignes = lignes;
  return c;
}

// Only groups (1), classes (2) and class parts (3) have a table here; another kind gives 0, as
// does a record without the field.
std::uint32_t modlisEffectif(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  TNetGenre* table = genre == 1   ? TAccesGroupes::Table(base)
                     : genre == 2 ? TAccesClasses::Table(base)
                     : genre == 3 ? TAccesPartiesDeClasse::Table(base)
                                  : nullptr;
  std::uint32_t effectif = 0;
  if (table != nullptr) (void)LireNombreChampGenre(table, numero, "Effectif", effectif);  // missing: 0
  return effectif;
}

}  // namespace

IServicesModificationsListes& TContexteModificationsListes::Servir() { return Services ? *Services : ServicesDefaut; }

// A translation function set in the context replaces the kernel's lookup entirely, with no
// fallback to it when its text is empty.
std::string TContexteModificationsListes::Traduire(std::string_view cle) const {
  if (Traduction) return Traduction(cle);
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// ---- Services

bool ConsultationSeuleListes(TContexteModificationsListes& k) {
  // The null test has to come first, as the next one calls the base. The services can also impose
  // consultation on a base that was opened for writing.
  return k.Base == nullptr || k.Base->GetModeOuverture() == GOF_LectureSeule || k.Servir().ConsultationSeule();
}

bool RessourceElementAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::uint32_t element,
                               TRessourceElement& r) {
  r = {};
  // The service writes into locals, so r stays cleared if it fails halfway. The main resource and
  // the own one differ on some rows: a class part's row has its class as main resource and the
  // part as own one.
  std::uint32_t numero = 0, propre = 0;
  std::uint8_t genre = 0, genrePropre = 0;
  if (!k.Servir().RessourceDeLigne(genreAffichage, element, numero, genre, propre, genrePropre)) return false;
  r.Numero = numero;
  r.Genre = genre;
  r.NumeroPropre = propre;
  r.GenrePropre = genrePropre;
  return true;
}

// The modes set the marks as follows: 0 marks everything, 1 the selection alone, 2 takes the
// selection out of the extracted ones, 3 adds it to them. False is returned for an unknown
// display, a null base or another mode, before anything is written.
bool ExtraireListeAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::int32_t mode) {
  // The resource genre of the marks (the subjects have their own).
  constexpr std::uint8_t sansGenre = 255;
  std::uint8_t genre = sansGenre;
  switch (genreAffichage) {
    case genreaffichage::Professeurs: genre = GenreProfesseur; break;
    case genreaffichage::Classes: genre = GenreClasse; break;
    case genreaffichage::Groupes: genre = GenreGroupe; break;
    case genreaffichage::Salles: genre = GenreSalle; break;
    // Subjects keep the value 255, which sends them through their own branch below.
    case genreaffichage::Matieres: break;
    default: return false;
  }
  if (k.Base == nullptr || mode < 0 || mode > 3) return false;
  // The records behind the selected elements: a subject row is its subject; a resource row
  // gives its main resource (a class part's row, its class).
  std::vector<std::uint32_t> selection;
  for (const std::uint32_t e : k.Servir().ElementsSelectionnes(genreAffichage)) {
    // Unlike the changing commands, the marks use the main resource, so a selected class part
    // extracts its class. A row whose main resource is of another kind than the display's is
    // skipped.
    TRessourceElement r;
    if (genre == sansGenre)
      selection.push_back(e);
    else if (RessourceElementAffichage(k, genreAffichage, e, r) && r.Genre == genre && r.Numero != 0)
      selection.push_back(r.Numero);
  }
  if (genre == sansGenre) {
    const std::set<std::uint32_t> choisies(selection.begin(), selection.end());
    // The new marks are collected during the walk and written after it, so that the table isn't
    // changed while it is being read.
    std::vector<std::pair<std::uint32_t, bool>> marques;
    (void)TMatiere::PourChaque(k.Base, 0, [&](std::uint32_t m, const TypeMatiere& a) {
      // With subject 5 selected and 5 and 8 extracted, mode 1 leaves 5 marked, mode 2 leaves 8,
      // mode 3 leaves both.
      const bool extraite = a.EstExtraite != 0, choisie = choisies.count(m) != 0;
      marques.emplace_back(m, mode == 0 || (mode == 1 && choisie) || (mode == 2 && extraite && !choisie) ||
                                  (mode == 3 && (extraite || choisie)));
      return false;
    });
    for (const auto& [m, valeur] : marques) (void)SetExtraitMatiere(k.Base, m, valeur);
  } else if (mode == 0 || mode == 1) {
    (void)SetExtraitTousGenre(k.Base, genre, mode == 0);
    // Mode 1 has just cleared the marks of the whole kind, so the selection must be marked
    // afterwards; the other way round would wipe it. Modes 2 and 3 below need no clearing: they
    // remove or add the selection's marks and leave the others alone.
    if (mode == 1) (void)SetExtraitListeGenre(k.Base, genre, selection, true);
  } else {
    (void)SetExtraitListeGenre(k.Base, genre, selection, mode == 3);
  }
  k.Servir().ActualiserListe(0);
  return true;
}

// Looks at the first selected row only and gives its own resource: for a class part's row the
// part, not the class. The outputs are zeros when it returns false.
bool RessourceSelectionneeAffichage(TContexteModificationsListes& k, std::uint8_t& genre, std::uint32_t& numero) {
  genre = 0;
  numero = 0;
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  const std::vector<std::uint32_t> elements = k.Servir().ElementsSelectionnes(g);
  TRessourceElement r;
  if (elements.empty() || !RessourceElementAffichage(k, g, elements.front(), r)) return false;
  genre = r.GenrePropre;
  numero = r.NumeroPropre;
  return true;
}

// Kind and number are compared together, since class 12 and class part 12 are different resources.
bool EstDansSelectionAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::uint8_t genre,
                               std::uint32_t numero) {
  for (const std::uint32_t e : k.Servir().ElementsSelectionnes(genreAffichage)) {
    TRessourceElement r;
    if (RessourceElementAffichage(k, genreAffichage, e, r) && r.GenrePropre == genre && r.NumeroPropre == numero)
      return true;
  }
  return false;
}

void SelectionnerRessource(TContexteModificationsListes& k, std::uint8_t genre, std::uint32_t numero) {
  IServicesModificationsListes& s = k.Servir();
  // The request is recorded before the search for a row, so it stands even when no row is found
  // below.
  if (k.Etat != nullptr) {
    k.Etat->GenreRessourceDemandee = genre;
    k.Etat->RessourceDemandee = numero;
  }
  std::uint8_t genreAffichage = GenreAffichageDeGenreRessource(genre);
  std::uint32_t element = 0;
  bool trouve = false;
  if (genre == 3) {
    // A class part can be shown in two lists: under its class, or as a component of a group. The
    // current list genre decides which one is used.
    if (k.Etat != nullptr && k.Etat->GenreListeCourante == 1) {
      const std::uint32_t groupe = TRelationGroupeComposante::ParcourirGroupesDeComposante(
          k.Base, 3, numero, [](std::uint32_t, std::uint32_t g) { return g; });
      // The row selected is the group's own, not the part's row under it, which is why the group
      // is passed as both main and own resource.
      if (groupe != 0 && s.ElementDeRessource(genreaffichage::Groupes, groupe, 1, groupe, 1, element))
        s.RemplacerSelection(genreaffichage::Groupes, {element});
      // Returns even when no group was found: the selection then stays as it was and the class
      // list is not tried.
      return;
    }
    if (k.Etat != nullptr) k.Etat->GenreListeCourante = 2;
    // A part's row is identified by two resources, its class as the main one (2) and the part as
    // its own (3), so the class is read first.
    trouve = s.ElementDeRessource(genreAffichage, TAccesPartiesDeClasse::GetClasse(k.Base, numero), 2, numero, 3,
                                  element);
  } else {
    if (k.Etat != nullptr) k.Etat->GenreListeCourante = genre;
    // A display genre of 0 means that no display shows this kind, and the search is skipped.
    // Outside class parts, the main and the own resource are the same.
    trouve = genreAffichage != 0 && s.ElementDeRessource(genreAffichage, numero, genre, numero, genre, element);
  }
  if (trouve) s.RemplacerSelection(genreAffichage, {element});
}

// Returns true when a mark or a display setting was changed, false when nothing had to be.
bool RendreRessourceVisible(TContexteModificationsListes& k, std::uint8_t genre, std::uint32_t numero) {
  IServicesModificationsListes& s = k.Servir();
  bool change = false;
  if (genre == 3) {
    const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(k.Base, numero);
    // The setting is read before it is switched on below, because the result depends on its old
    // value. A part is visible under two conditions: its class is extracted and the parts are
    // shown. With the class extracted and the parts hidden, no mark is written but the result is
    // true.
    const bool parties = s.AfficherPartiesDeClasse();
    if (EstExtraitGenre(k.Base, 2, classe) && parties) return false;
    if (!EstExtraitGenre(k.Base, 2, classe)) change = SetExtraitGenre(k.Base, 2, classe, true);
    change = change || !parties;
    s.DefinirAfficherPartiesDeClasse(true);
    return change;
  }
  if (genre == 4) {
    // For a room inside groups, the mark goes on the outermost group rather than on the room.
    if (const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(k.Base, numero); racine != 0) {
      if (!EstExtraitGenre(k.Base, 4, racine)) change = SetExtraitGenre(k.Base, 4, racine, true);
      // A room that takes several courses stops here, and the setting that shows the rooms of
      // groups is left untouched.
      if (TAccesSalles::AccueillePlusieursCours(k.Base, numero)) return change;
      // The old setting has to be read before the next line forces it to true, or the change would
      // be missed.
      change = change || !s.AfficherGroupesDeSalles();
      s.DefinirAfficherGroupesDeSalles(true);
      return change;
    }
  }
  // Reached by the kinds not handled above and by rooms in no group, whose root group is 0.
  if (!EstExtraitGenre(k.Base, genre, numero)) change = SetExtraitGenre(k.Base, genre, numero, true);
  return change;
}

// ---- The choice lists' rows

std::uint32_t DisciplineDeRang(TNetBase* base, std::int32_t rang) { return modlisARang(modlisDisciplines(base), rang); }
std::uint32_t CiviliteDeRang(TNetBase* base, std::int32_t rang) { return modlisARang(modlisCivilites(base), rang); }
std::uint32_t SiteDeRang(TNetBase* base, std::int32_t rang) { return modlisARang(modlisSites(base), rang); }

std::string TexteLigneDiscipline(const TContexteModificationsListes& k, std::int32_t rang, std::int32_t colonne) {
  // Row 0 shows a fixed label in the first column and nothing in the second, whatever its record
  // holds. It still stands for the first number of the index, which is what the command writes
  // when this row is chosen.
  if (rang == 0) return colonne == 0 ? k.Traduire("FicCoursAucune") : std::string();
  const std::uint32_t d = DisciplineDeRang(k.Base, rang);
  if (d == 0) return {};
  return colonne == 0 ? TDiscipline::GetNom(k.Base, d) : TDiscipline::GetLibelle(k.Base, d);
}

std::string TexteLigneCivilite(const TContexteModificationsListes& k, std::int32_t rang) {
  // As with the disciplines, the label replaces the text of the first record and not the record
  // itself.
  if (rang == 0) return k.Traduire("FicRessoRien");
  std::string t;
  (void)LireTexteChampGenre(TableCivilite(k.Base), CiviliteDeRang(k.Base, rang), "Libelle", t);  // missing: empty
  return t;
}

// Sites have no special first row: rank 0 is an ordinary site. A rank past the end gives an empty
// text.
std::string TexteLigneSite(const TContexteModificationsListes& k, std::int32_t rang) {
  const std::uint32_t s = SiteDeRang(k.Base, rang);
  return s != 0 ? TSite::NomSite(k.Base, s) : std::string();
}

std::string TexteLigneNiveau(TContexteModificationsListes& k, std::int32_t rang) {
  // The default-level row is added in front of the levels, so with five levels the rows run from 0
  // to 5 and ranks 1 to 5 are passed on unchanged.
  if (rang <= 0) return k.Traduire("WinAffRessourceNiveauParDefaut");
  return k.Servir().LibelleNiveau(k.Servir().NiveauDeRang(static_cast<std::uint32_t>(rang)));
}

// Goes through MinutesHSMaxDeRang like the command does, so the duration shown on a row is the one
// written when it is chosen.
std::string TexteLigneHSMax(std::int32_t rang) {
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(MinutesHSMaxDeRang(rang), t);
  return t;
}

TChoixListe ChoixListeDisciplines(TContexteModificationsListes& k) {
  TChoixListe c = modlisChoix(k, "FicRessoDisciplines", static_cast<std::int32_t>(modlisDisciplines(k.Base).size()));
  for (std::int32_t colonne = 0; colonne < 2; ++colonne) {
    TColonneChoixListe col;
    col.Largeur = colonne == 0 ? 70 : 120;
    // The column is captured by value because the loop changes it, the context by reference: the
    // returned list must not outlive k. The same holds for the other lists whose texts read k.
    col.Texte = [&k, colonne](std::int32_t rang) { return TexteLigneDiscipline(k, rang, colonne); };
    c.Colonnes.push_back(std::move(col));
  }
  return c;
}

TChoixListe ChoixListeCivilites(TContexteModificationsListes& k) {
  TChoixListe c = modlisChoix(k, "FicRessoCivilites", static_cast<std::int32_t>(modlisCivilites(k.Base).size()));
  c.Colonnes.push_back({140, 0, MargeLigneChoix, [&k](std::int32_t rang) { return TexteLigneCivilite(k, rang); }});
  return c;
}

TChoixListe ChoixListeSites(TContexteModificationsListes& k) {
  TChoixListe c = modlisChoix(k, "FicRessoSites", static_cast<std::int32_t>(modlisSites(k.Base).size()));
  c.Colonnes.push_back({140, 0, MargeLigneChoix, [&k](std::int32_t rang) { return TexteLigneSite(k, rang); }});
  return c;
}

TChoixListe ChoixListeNiveaux(TContexteModificationsListes& k) {
  // One row more than the levels, for the default level at rank 0; without it the last level
  // couldn't be reached.
  TChoixListe c = modlisChoix(k, "FicRessoNiveaux", static_cast<std::int32_t>(k.Servir().NombreNiveaux()) + 1);
  c.Colonnes.push_back({150, 0, MargeLigneNiveau, [&k](std::int32_t rang) { return TexteLigneNiveau(k, rang); }});
  return c;
}

TChoixListe ChoixListeHSMax(TContexteModificationsListes& k) {
  TChoixListe c = modlisChoix(k, "FicRessoHSMax", NombreLignesHSMax);
  // The text depends on the rank alone, with no record behind the row, so this list captures no
  // context.
  c.Colonnes.push_back({140, 1, 0, [](std::int32_t rang) { return TexteLigneHSMax(rang); }});
  c.AvecModification = false;
  return c;
}

// ---- The menu commands

void ExecuterEnTransactionListes(TNetBase* base, const std::function<void()>& travail) {
  // The cast gives null for a null base or one of another class; the guard then holds no
  // transaction and the work runs all the same.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // The guard's destructor rolls back when the work raises.
  TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
  // The commit comes after the work, so an exception leaves this function before it. The error of
  // a failed commit is freed and not reported: the true returned by the commands means that they
  // ran to their end.
  travail();
  if (TErreur* e = transaction.Valider()) Liberer(e);  // a commit that fails leaves the base as the rollback does
}

// Serves two kinds of records with one value: subjects when their display is current, otherwise
// the teachers among the selected resources.
bool ModifierDisciplineSelection(TContexteModificationsListes& k) {
  const std::int32_t rang = modlisChoisir(k, ChoixListeDisciplines);
  if (rang < 0) return false;
  const std::uint32_t discipline = DisciplineDeRang(k.Base, rang);
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  std::vector<std::uint32_t> matieres;
  TOwnResources ens;
  std::size_t selectionnes = 0;
  if (g == genreaffichage::Matieres) {
    // A subject row's element is the subject's number itself, so no resource has to be looked up.
    matieres = k.Servir().ElementsSelectionnes(g);
    selectionnes = matieres.size();
  } else {
    selectionnes = modlisRessourcesPropres(k, g, ens);
  }
  if (!modlisConfirmer(k, selectionnes, "WinAffRessourceConfirmerModifDiscipline")) return false;
  const TParametreOrdre p{"NumeroDiscipline", discipline};
  modlisEnTransaction(k.Base, [&] {
    // Both orders can be issued without testing the display: the array that wasn't filled is empty
    // and modlisTableau does nothing with it.
    modlisTableau(TableDuGenre(k.Base, "MATIERE"), "TOrdreModifierDisciplineTableauMatieres", p, matieres);
    modlisTableau(TableDuGenre(k.Base, "PROFESSEUR"), "TOrdreModifierDisciplineTableauProfesseurs", p, ens[0]);
  });
  // A new sort is asked for only when the teachers are ordered on the discipline column (21); on
  // another column the change can't move a row.
  modlisReTri(&TReglagesListes::ReTriProfesseursAFaire,
              k.Reglages != nullptr && k.Reglages->CritereTriProfesseurs == modlisColonneDisciplineProfesseurs, k);
  k.Servir().ActualiserListe(1);
  return true;
}

bool ModifierCiviliteSelection(TContexteModificationsListes& k) {
  const std::int32_t rang = modlisChoisir(k, ChoixListeCivilites);
  if (rang < 0) return false;
  const std::uint32_t civilite = CiviliteDeRang(k.Base, rang);
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  TOwnResources ens;
  const std::size_t selectionnes = modlisRessourcesPropres(k, g, ens);
  if (!modlisConfirmer(k, selectionnes, "WinAffRessourceConfirmerModifCivilite")) return false;
  const TParametreOrdre p[] = {{"NumeroCivilite", civilite}};
  modlisEnTransaction(k.Base, [&] {
    // Teachers and guardians both arrive in ens[0], so the display genre is what tells which table
    // the numbers belong to. Without this test, guardian numbers would be applied to teacher
    // records.
    if (g == genreaffichage::Professeurs)
      for (const std::uint32_t professeur : ens[0])
        modlisUnite(TableDuGenre(k.Base, "PROFESSEUR"), professeur, "TOrdreModifierCiviliteProfesseur", p);
    if (g == genreaffichage::Responsables)
      for (const std::uint32_t responsable : ens[0])
        (void)ModifierChampResponsableNumero(k.Base, responsable, "TOrdreModifierCiviliteResponsable", civilite,
                                             nullptr);  // a refused guardian keeps its civility
  });
  // The block is guarded as a whole because the conditions below read the settings before
  // modlisReTri could test the pointer.
  if (k.Reglages != nullptr) {
    const TReglagesListes& r = *k.Reglages;
    if (g == genreaffichage::Professeurs)
      modlisReTri(&TReglagesListes::ReTriProfesseursAFaire,
                  r.CritereTriProfesseurs == modlisColonneCiviliteProfesseurs, k);
    // The guardians have two sort criteria, and civility in either one is enough to ask for a new
    // sort.
    if (g == genreaffichage::Responsables)
      modlisReTri(&TReglagesListes::ReTriResponsablesAFaire,
                  r.CritereTriResponsables1 == modlisColonneCiviliteResponsables ||
                      r.CritereTriResponsables2 == modlisColonneCiviliteResponsables,
                  k);
  }
  k.Servir().ActualiserListe(1);
  return true;
}

bool ModifierSiteSelection(TContexteModificationsListes& k) {
  // The refusal is made here and not through modlisChoisir, because the selection has to be
  // examined before the dialog opens.
  if (modlisLectureSeule(k)) return false;
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  TOwnResources ens;
  const std::size_t selectionnes = modlisRessourcesPropres(k, g, ens);
  // The rooms not inside a room group, counted with the room relations' position kept.
  std::size_t horsGroupe = 0;
  {
    // The inner block ends the guard's life, and with it the hold on the position, before the
    // message or the dialog opens.
    const TPositionGardee position(TRelationSalles::Table(k.Base));
    for (const std::uint32_t salle : ens[4])
      if (TRelationSalles::GroupeDeSalle(k.Base, salle) == 0) ++horsGroupe;
  }
  // Stops only if no selected room is outside a group, which includes a selection without rooms.
  // With three rooms of which two are in a group, the count is 1: the command goes on, and the
  // order is sent for all three.
  if (horsGroupe == 0) {
    k.Servir().Information(k.Traduire("WinAffRessourcePasSitePourSalleLiee"));
    return false;
  }
  const std::int32_t rang = RangDeLigneChoisie(k.Servir().ChoisirDansListe(ChoixListeSites(k)));
  if (rang < 0) return false;
  const std::uint32_t site = SiteDeRang(k.Base, rang);
  if (!modlisConfirmer(k, selectionnes, "WinAffRessourceConfirmerModifSite")) return false;
  modlisEnTransaction(k.Base, [&] {
    for (const std::uint32_t salle : ens[4])
      (void)ModifierSiteSalleNumero(k.Base, salle, site, nullptr);  // a refused room keeps its site
  });
  modlisReTri(&TReglagesListes::ReTriSallesAFaire,
              k.Reglages != nullptr && k.Reglages->CritereTriSalles == modlisColonneSiteSalles, k);
  k.Servir().ActualiserListe(1);
  return true;
}

bool ModifierNiveauSelection(TContexteModificationsListes& k) {
  const std::int32_t rang = modlisChoisir(k, ChoixListeNiveaux);
  if (rang < 0) return false;
  IServicesModificationsListes& s = k.Servir();
  // Rank 0, the default-level row, is passed on as well, so NiveauDeRang has to answer for it.
  const std::uint32_t niveau = s.NiveauDeRang(static_cast<std::uint32_t>(rang));
  const std::uint8_t g = s.GenreAffichageCourant();
  TOwnResources ens;
  const std::size_t selectionnes = modlisRessourcesPropres(k, g, ens);
  // Passing the level on is offered under three conditions: the class display is current, the work
  // group is 4 or 5, and at least one selected class is a component of a group. One such class is
  // enough for the whole selection.
  const std::uint8_t groupeDeTravail = s.IndiceGroupeDeTravail();
  bool propagationPossible = false;
  if (g == genreaffichage::Classes && (groupeDeTravail == 4 || groupeDeTravail == 5))
    for (const std::uint32_t classe : ens[2])
      propagationPossible = propagationPossible || TRelationGroupeComposante::EstComposanteDUnGroupe(k.Base, 2, classe);
  bool propager = false;
  // For a single row, the question is about passing the level on and not about the change itself:
  // answering no still changes the class. From two rows up, a refusal cancels the command.
  if (selectionnes == 1) {
    propager = propagationPossible && s.Question(QuestionRepercuterNiveauClasse, true);
  } else if (selectionnes >= 2) {
    const std::string texte = k.Traduire("WinAffRessourceConfirmerModifNiveau");
    if (propagationPossible) {
      // The box starts ticked; the state it is left in becomes the answer for every selected
      // class, including those in no group.
      bool coche = true;
      if (!s.ConfirmationAvecCase(texte, CaseRepercuterNiveauClasses, coche, k.AfficherConfirmations)) return false;
      propager = coche;
    } else if (!s.Question(texte, k.AfficherConfirmations)) {
      return false;
    }
  }
  modlisEnTransaction(k.Base, [&] {
    // The display limits what is written: classes from ens[2] in the class display, groups from
    // ens[1] in the group display. Class parts among the selected rows keep out of it, as nothing
    // reads ens[3].
    if (g == genreaffichage::Classes) {
      TNetGenre* table = TAccesClasses::Table(k.Base);
      for (const std::uint32_t classe : ens[2])
        (void)ProcedureClasseParNumero(table, classe, nullptr, [&](TResultatParCode** r) {
          return ModifierNiveauClasse(table, niveau, propager, r);
        });
    }
    if (g == genreaffichage::Groupes) {
      const TParametreOrdre p[] = {{"NumeroNiveau", niveau}};
      for (const std::uint32_t groupe : ens[1])
        modlisUnite(TAccesGroupes::Table(k.Base), groupe, "TOrdreModifierNiveauGroupe", p);
    }
  });
  modlisReTri(&TReglagesListes::ReTriClassesAFaire,
              k.Reglages != nullptr && k.Reglages->CritereTriClasses == modlisColonneNiveauClasses, k);
  s.ActualiserListe(1);
  return true;
}

bool ModifierHSMaxSelection(TContexteModificationsListes& k) {
  const std::int32_t rang = modlisChoisir(k, ChoixListeHSMax);
  if (rang < 0) return false;
  // The step is 1/1440, one minute as a fraction of a day, so the rank's minutes can be passed as
  // a number of steps: 90 minutes are 90 steps.
  const TDuree duree = TOutilDuree::PasVersDureeGrille(TDuree(1.0 / 1440.0), MinutesHSMaxDeRang(rang));
  TOwnResources ens;
  // The selection is read from the teachers' display by name, whichever display is current, unlike
  // in the other changing commands.
  const std::size_t selectionnes = modlisRessourcesPropres(k, genreaffichage::Professeurs, ens);
  if (!modlisConfirmer(k, selectionnes, "WinAffRessourceConfirmerModifHSMax")) return false;
  modlisEnTransaction(k.Base, [&] {
    // The value is a duration set through TProcedureOrdre, so modlisTableau isn't used and its
    // test for an empty array is repeated here.
    if (ens[0].empty()) return;
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t n : ens[0]) (void)tableau->Ajouter(n);
    (void)TProcedureOrdre(TableDuGenre(k.Base, "PROFESSEUR"), "TOrdreModifierMaxHeuresServicesTableauProfesseurs", 0,
                          tableau.get())
        .Duree("MaxHeuresServices", duree.Valeur())
        .Executer(nullptr);  // a refused teacher keeps its maximum
  });
  modlisReTri(&TReglagesListes::ReTriProfesseursAFaire,
              k.Reglages != nullptr && k.Reglages->CritereTriProfesseurs == modlisColonneHSMaxProfesseurs, k);
  k.Servir().ActualiserListe(1);
  return true;
}

// The starting value for the entry window is that of the first selected row, even when several
// rows with different counts are selected. It is 0 with no selection or for a kind without a head
// count.
std::uint32_t EffectifInitialSelection(TContexteModificationsListes& k) {
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  const std::vector<std::uint32_t> elements = k.Servir().ElementsSelectionnes(g);
  TRessourceElement r;
  if (elements.empty() || !RessourceElementAffichage(k, g, elements.front(), r)) return 0;
  return modlisEffectif(k.Base, r.GenrePropre, r.NumeroPropre);
}

bool ModifierEffectifSelection(TContexteModificationsListes& k) {
  if (modlisLectureSeule(k)) return false;
  IServicesModificationsListes& s = k.Servir();
  // This variable first holds the starting value given to the window, and its content after the
  // window closes is written to the whole selection. A window result other than 1 cancels before
  // the selection is read.
  std::uint32_t effectif = EffectifInitialSelection(k);
  if (s.FenetreSaisie(effectif) != 1) return false;
  const std::uint8_t g = s.GenreAffichageCourant();
  TOwnResources ens;
  const std::size_t selectionnes = modlisRessourcesPropres(k, g, ens);
  if (!modlisConfirmer(k, selectionnes, "WinAffRessourceConfirmerModifEffectif")) return false;
  const TParametreOrdre p{"Effectif", effectif};
  modlisEnTransaction(k.Base, [&] {
    modlisTableau(TAccesGroupes::Table(k.Base), "TOrdreModifierEffectifTableauGroupes", p, ens[1]);
    // Classes and class parts are written only from the class display. In the group display, a
    // selected component row also yields a class or a part, and without this test changing a
    // group's count would change its components too.
    if (g == genreaffichage::Classes) {
      modlisTableau(TAccesClasses::Table(k.Base), "TOrdreModifierEffectifTableauClasses", p, ens[2]);
      modlisTableau(TAccesPartiesDeClasse::Table(k.Base), "TOrdreModifierEffectifTableauPartiesDeClasse", p, ens[3]);
    }
  });
  s.ActualiserListe(1);
  return true;
}

// Depending on the focus, shows on the grid the courses of the selected resource and those linked
// to it, or selects the whole list. Without a display state, the list is assumed.
void ToutSelectionnerAffichage(TContexteModificationsListes& k) {
  IServicesModificationsListes& s = k.Servir();
  const std::uint8_t g = s.GenreAffichageCourant();
  if (k.Etat != nullptr && k.Etat->FocusSurGrille != 0) {
    if (s.GrilleZoomOuverte()) s.MasquerBlocsFlottants();
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    if (RessourceSelectionneeAffichage(k, genre, numero)) {
      // The set only filters out resources met more than once; the vector keeps the order in which
      // they were first met, which the set would lose.
      std::set<std::pair<std::uint8_t, std::uint32_t>> vues;
      const auto visiter = [&](std::uint8_t gr, std::uint32_t n) {
        if (vues.insert({gr, n}).second) ressources.emplace_back(gr, n);
        return false;
      };
      // A room, or a context without relations, gives just the resource itself. For the others,
      // the walk over the linked resources fills the list.
      if (genre == 4 || k.Relations == nullptr)
        (void)visiter(genre, numero);
      else
        (void)k.Relations->ParcourirRessourcesLiees(genre, numero, TOptionsRessourcesLiees{true, true, true}, visiter);
    }
    // Also called with an empty list when nothing is selected.
    s.AfficherCoursDesRessources(ressources);
  } else {
    s.ViderSelection(g);
    s.SelectionnerToutesLesLignes(g);
  }
  s.ActualiserListe(0);
}

}  // namespace brevanor
