/*
 * Keeps the list of students in a sort table, together with the extraction mark that decides which
 * students it shows. RemplirListeEleves rebuilds the table with empty keys, then
 * TrierListeElevesRessources reads it back, computes the keys and writes it again in display
 * order. The filter functions turn a genre and a choice into marks on the students, and
 * OublierFiltreEleves drops the filter once other changes make it untrue. The selection, the saved
 * filter and the refreshes go through the services. Many functions move the cursor of the shared
 * student table, so several guard its position while others leave it on a chosen student.
 */
#include "ui/resources/models/ListeElevesRessources.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/models/TableTriListe.h"

namespace brevanor {

namespace {

// Resource genres as the relations store them, distinct from the filter's genres, which number
// classes, groups and levels in their own way.
constexpr std::uint8_t lerGenreClasse = 2, lerGenrePartie = 3;

// The element-list table of the students: the shared three-key sort table (its display order
// on the keys, its element the student); the third key stays empty.
void lerAjouter(void* table, std::string_view cle1, std::string_view cle2, std::uint32_t eleve) {
  (void)AjouterLigneTriListe(table, cle1, cle2, {}, eleve);
}

// Stands in when no services are given, so that Servir can return a reference in every case.
IServicesListeElevesRessources& lerAucun() {
  static IServicesListeElevesRessources aucun;
  return aucun;
}

// Gathers the null test on the base, so callers have a single pointer to check before they walk or
// move.
TNetGenre* lerTable(TNetBase* base) { return base != nullptr ? TEleve::Table(base) : nullptr; }

// The change of the data signalled: the marks are working fields, so the base counts as modified
// (its work session opens) and they are saved with it.
void lerSignalerModification(TContenuListeElevesRessources& c) {
  // Without a base there is no session to open, but the services are still told.
  if (TNetBase* base = c.GetBase()) base->OuvrirSession();
  c.Servir().SignalerModification();
}

std::string lerJoindre(const std::vector<std::string>& textes) {
  std::string t;
  for (const std::string& s : textes) {
    // The separator depends on the text built so far, so an empty first element leaves no leading
    // comma: "" then "A" gives "A".
    if (!t.empty()) t += ", ";
    t += s;
  }
  return t;
}

// The option subjects of a year by rank.
std::map<std::int32_t, std::uint32_t> lerOptions(TNetBase* base, std::uint32_t eleve, std::uint8_t annee) {
  return TRelationMatiereEleve::MatieresParOrdre(base, eleve, annee);
}

// The names of the classes (but the empty one) or the groups (but the empty one), in name order.
template <typename Nom>
std::vector<std::uint32_t> lerParNom(std::vector<std::uint32_t> numeros, Nom nom) {
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  for (std::uint32_t n : numeros) {
    std::string s = nom(n);
    // Drops the nameless entries here, so they get neither a line in the filter nor a place in
    // RessourcesFiltre.
    if (!s.empty()) noms.emplace_back(std::move(s), n);
  }
  // Compares by the rules of the language rather than by bytes. Equal names keep the order in
  // which their numbers were collected.
  std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) {
    return platform::ComparerTexteLocale(a.first, b.first) < 0;
  });
  std::vector<std::uint32_t> r;
  for (const auto& [s, n] : noms) r.push_back(n);
  return r;
}

std::vector<std::uint32_t> lerClassesParNom(TNetBase* base) {
  std::vector<std::uint32_t> classes;
  TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
    classes.push_back(c);
    return false;
  });
  return lerParNom(classes, [base](std::uint32_t c) { return TAccesClasses::GetNom(base, c); });
}

std::vector<std::uint32_t> lerGroupesParNom(TNetBase* base) {
  std::vector<std::uint32_t> groupes;
  TAccesGroupes::PourChaque(base, 0, [&](std::uint32_t g) {
    groupes.push_back(g);
    return false;
  });
  return lerParNom(groupes, [base](std::uint32_t g) { return TAccesGroupes::GetNom(base, g); });
}

// Whether the student has a resource of the filter's genre.
bool lerAvecRessource(TNetBase* base, std::uint8_t genre, std::uint32_t eleve) {
  switch (genre) {
    case FiltreElevesClasses: return TRelationRessourceEleve::ClasseDEleve(base, eleve) != 0;
    case FiltreElevesGroupes:
      // Belonging to a group is indirect: one of the student's resources, such as the class or a
      // class part, must be a component of some group. The first that is settles the answer.
      for (const std::uint32_t lien : TRelationRessourceEleve::RelationsDEleve(base, eleve)) {
        TypeRelationRessourceEleve r;
        if (TRelationRessourceEleve::Lire(base, lien, r) &&
            TRelationGroupeComposante::EstComposanteDUnGroupe(base, r.GenreRessource, r.Ressource))
          return true;
      }
      return false;
    case FiltreElevesNiveaux: {
      const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
      // A level is reached only through the class, so a student without a class has none.
      return classe != 0 && TAccesClasses::ANiveau(base, classe);
    }
    default: return false;
  }
}

// The students of the filter's resource.
std::vector<std::uint32_t> lerElevesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // May hold a student twice, for instance when two components of a group share one; marking a
  // student twice gives the same mark.
  std::vector<std::uint32_t> eleves;
  const auto ajouter = [&](std::uint8_t g, std::uint32_t r) {
    for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, g, r)) eleves.push_back(e);
  };
  switch (genre) {
    case FiltreElevesClasses: ajouter(lerGenreClasse, ressource); break;
    case FiltreElevesGroupes:
      TRelationGroupeComposante::ParcourirComposantesGroupe(base, ressource, [&](std::uint8_t g, std::uint32_t c) {
        // Components of any other genre are passed over, since only classes and class parts are
        // looked up for students here.
        if (g == lerGenreClasse || g == lerGenrePartie) ajouter(g, c);
        return 0u;
      });
      break;
    case FiltreElevesNiveaux:
      // Goes down from the level to its classes, then to their students.
      for (std::uint32_t classe : TAccesClasses::ClassesDeNiveau(base, ressource)) ajouter(lerGenreClasse, classe);
      break;
    default: break;
  }
  return eleves;
}

// The letters a to z only, to capitals or small letters.
char lerMajuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Bytes outside A to Z pass unchanged, so the bytes of an accented UTF-8 letter are never altered.
char lerMinuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lerNomPrenom(std::string_view nom, std::string_view prenom, bool complet) {
  std::string t;
  for (const char c : nom) t += lerMajuscule(c);
  if (prenom.empty()) return t;
  t += ' ';
  bool majuscule = true;
  std::size_t caractere = 0;  // characters, not bytes: a UTF-8 sequence counts once
  for (const char c : prenom) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits; they are copied
    // but not counted.
    const bool suite = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (!suite) ++caractere;
    // The count already includes the space, so the cut needs at least three characters before it:
    // "Léa Marie" stops after "Léa" (the space is character 4), while in "Al Bert" the space is
    // only character 3 and the text goes on.
    if (c == ' ' && !complet && caractere >= 4) break;
    t += majuscule ? lerMajuscule(c) : lerMinuscule(c);
    // A continuation byte leaves the flag as it is. A hyphen always calls for a capital next, a
    // space only in the complete form.
    if (!suite) majuscule = c == '-' || (complet && c == ' ');
  }
  return t;
}

}  // namespace

// ---- Texts

std::string TTextesEleves::TexteClasse(std::uint32_t eleve) {
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(Base, eleve);
  return classe != 0 ? TAccesClasses::GetNom(Base, classe) : std::string();
}

std::string TTextesEleves::TexteMajeur(std::uint32_t eleve) {
  TNetGenre* t = lerTable(Base);
  if (t == nullptr) return {};
  // EstMajeurCourant works on the table's current student, so the cursor has to move; the guard
  // puts it back on every way out.
  const TPositionGardee garde(t);
  if (!t->AllerA(eleve)) return {};
  return eleve::EstMajeurCourant(Base, AujourdhuiEleves(Base)) ? TraduireOuCle("WinAffEleveMajeur") : std::string();
}

std::string TTextesEleves::TexteGroupes(std::uint32_t eleve) {
  std::vector<std::string> noms;
  // Groups are found from each resource the student is linked to, because the relations tie groups
  // to components and not to students.
  for (const std::uint32_t lien : TRelationRessourceEleve::RelationsDEleve(Base, eleve)) {
    TypeRelationRessourceEleve r;
    if (!TRelationRessourceEleve::Lire(Base, lien, r)) continue;
    TRelationGroupeComposante::ParcourirGroupesDeComposante(Base, r.GenreRessource, r.Ressource,
                                                            [&](std::uint32_t, std::uint32_t groupe) {
                                                              noms.push_back(TAccesGroupes::GetNom(Base, groupe));
                                                              return 0u;
                                                            });
  }
  return lerJoindre(noms);
}

std::string TTextesEleves::TexteDelegue(std::uint32_t eleve) {
  TypeEleve e;
  // Only the value 1 counts as delegate; an unreadable student gives an empty text too.
  return TEleve::LireArticle(Base, eleve, e) && e.EstDelegue == 1 ? TraduireOuCle("WinAffEleveDelegue") : std::string();
}

std::string TTextesEleves::TexteSexe(std::uint32_t eleve) { return eleve::Texte(Base, eleve, eleve::TexteEleve::Sexe); }

std::string TTextesEleves::TexteRegime(std::uint32_t eleve) {
  return eleve::TexteAnnee(Base, eleve, eleve::TexteAnneeEleve::Regime, 0);
}

std::string TTextesEleves::TexteRegimeSortie(std::uint32_t eleve) {
  return eleve::TexteAnnee(Base, eleve, eleve::TexteAnneeEleve::RegimeSortie, 0);
}

std::string TTextesEleves::NomFamille(std::uint32_t eleve) {
  // The family name is known only to the services; without them the column stays empty.
  return Services != nullptr ? Services->NomFamille(eleve) : std::string();
}

std::string TTextesEleves::Formation(std::uint32_t eleve, std::uint8_t annee) {
  return eleve::TexteAnnee(Base, eleve, eleve::TexteAnneeEleve::MEF, annee);
}

std::string TTextesEleves::Options(std::uint32_t eleve, std::uint8_t annee) {
  std::vector<std::string> noms;
  // Walks a map ordered by rank, so the codes come out in rank order. Subject numbers 0 and 1 name
  // no option and are skipped.
  for (const auto& [rang, matiere] : lerOptions(Base, eleve, annee))
    if (rang >= 1 && rang <= 12 && matiere > 1) noms.push_back(TMatiere::GetCode(Base, matiere));
  return lerJoindre(noms);
}

std::string TTextesEleves::Option(std::uint32_t eleve, std::uint8_t rang, std::uint8_t annee) {
  const auto options = lerOptions(Base, eleve, annee);
  const auto o = options.find(rang);
  // An entry may exist at this rank and still name no subject, so finding it is not enough.
  return o != options.end() && o->second > 1 ? TMatiere::GetCode(Base, o->second) : std::string();
}

std::string TTextesEleves::AutresOptions(std::uint32_t eleve, std::span<const std::uint32_t> exclues,
                                         std::uint8_t annee) {
  std::vector<std::string> noms;
  // The exclusion is by subject and not by rank: a subject given in exclues is left out at
  // whatever rank the student has it.
  for (const auto& [rang, matiere] : lerOptions(Base, eleve, annee))
    if (matiere > 1 && std::find(exclues.begin(), exclues.end(), matiere) == exclues.end())
      noms.push_back(TMatiere::LibelleDe(Base, matiere));
  return lerJoindre(noms);
}

double AujourdhuiEleves(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  // The clock of the application's context comes first, the system of the student module second.
  // The floor drops the time of day, so the result can be compared with whole dates.
  return contexte != nullptr ? std::floor(contexte->Maintenant()) : std::floor(eleve::Aujourdhui());
}

bool EleveSortiEtablissement(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  // The comparison is strict, so a student whose exit date is today is still present and counts as
  // gone from tomorrow. A date of 0 means no exit.
  return TEleve::LireArticle(base, eleve, e) && e.DateSortieEtablissement != 0 &&
         std::floor(e.DateSortieEtablissement) < AujourdhuiEleves(base);
}

bool EleveAvecRessource(TNetBase* base, std::uint32_t eleve) {
  return !TRelationRessourceEleve::RelationsDEleve(base, eleve).empty();
}

std::string TexteBulleEleve(TContenuListeElevesRessources& c, std::uint8_t code, std::uint32_t eleve) {
  TNetBase* base = c.GetBase();
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  TTextesEleves& t = c.Textes();
  using T = eleve::TexteEleve;
  switch (code) {
    case coleleves::Nom:
      // For a student who has left, the hint on the name gives the exit date in place of the name.
      if (EleveSortiEtablissement(base, eleve))
        return Formater(TraduireOuCle("WinAffEleveEleveSortieEtabDepuis"),
                        {eleve::Texte(base, eleve, T::DateSortieEtablissement)});
      return LireTexteCourt(&e.Nom);
    case coleleves::Prenom: return LireTexteCourt(&e.Prenom);
    case coleleves::Naissance: return eleve::Texte(base, eleve, T::Date);
    case coleleves::Sexe: return t.TexteSexe(eleve);
    case coleleves::Classe: return t.TexteClasse(eleve);
    case coleleves::Majeur: return t.TexteMajeur(eleve);
    case coleleves::NoNation: return LireTexteCourt(&e.NumeroNational);
    case coleleves::Formation: return t.Formation(eleve, 0);
    case coleleves::Options: return t.Options(eleve, 0);
    case coleleves::Groupes: return t.TexteGroupes(eleve);
    case coleleves::Famille: return t.NomFamille(eleve);
    case coleleves::Delegue: return t.TexteDelegue(eleve);
    case coleleves::Regime: return t.TexteRegime(eleve);
    case coleleves::RegimeSortie: return t.TexteRegimeSortie(eleve);
    case coleleves::DateSortieEtab: return eleve::Texte(base, eleve, T::DateSortieEtablissement);
    default: return {};
  }
}

// "Martin" and "jean paul" give "MARTIN Jean": the first name is cut at the space.
std::string NomPrenomAbrege(std::string_view nom, std::string_view prenom) { return lerNomPrenom(nom, prenom, false); }
// "Martin" and "jean paul" give "MARTIN Jean Paul": nothing is cut, and each part of the first
// name gets its capital.
std::string NomPrenomComplet(std::string_view nom, std::string_view prenom) { return lerNomPrenom(nom, prenom, true); }

// Its result is the cursor, left on the student chosen; the value returned is 1 in all cases, even
// without a table, and says nothing of success.
std::uint32_t ChercherEleveExtrait(TNetBase* base, std::string_view texte) {
  TNetGenre* t = lerTable(base);
  if (t == nullptr) return 1;
  // The text typed is cut to the search length before it is compared with the names.
  const std::string cle = platform::PremiersCaracteres(texte, LongueurRechercheEleve);
  std::uint32_t trouve = 0, dernier = 0, premierNonExtrait = 0;
  eleve::PourChaque(base, 5, [&](std::uint32_t n, const TypeEleve& e) {
    dernier = n;
    if (e.EstExtrait != 0) {
      // Keeps the first extracted student whose name does not come before the text. With Bernard
      // then Dupont extracted, "C" finds Dupont.
      if (trouve == 0 && platform::ComparerTexteLocale(LireTexteCourt(&e.Nom), cle) >= 0) trouve = n;
    } else if (premierNonExtrait == 0) {
      premierNonExtrait = n;
    }
    // The walk runs to the end even after a match, since the last student serves as the final
    // fallback.
    return false;
  });
  // By preference the match, then the first student not extracted, then the last student of the
  // walk. 0 remains only when the walk met nobody, and the cursor then stays put.
  const std::uint32_t choisi = trouve != 0 ? trouve : premierNonExtrait != 0 ? premierNonExtrait : dernier;
  if (choisi != 0) (void)t->AllerA(choisi);
  return 1;
}

// ---- Contents

TContenuListeElevesRessources::TContenuListeElevesRessources(TNetBase* base, IServicesListeElevesRessources* services)
    : Base(base), Services(services), TextesEleves(base, services) {
  // Makes the creation record usable as soon as the object exists.
  ReinitialiserCreation();
}

// The contents own their sort table, which is released with them.
TContenuListeElevesRessources::~TContenuListeElevesRessources() { LibererTableTriListe(Table); }

IServicesListeElevesRessources& TContenuListeElevesRessources::Servir() const {
  return Services != nullptr ? *Services : lerAucun();
}

std::uint32_t TContenuListeElevesRessources::NombreLignes() const {
  // No table means the list does not exist, which counts as no line.
  return Table != nullptr ? TypeQo::NombreArticles(Table) : 0;
}

std::uint32_t TContenuListeElevesRessources::EleveALaPosition(std::uint32_t position) const {
  // Positions start at 1; 0 is the answer for "no student", so callers test it instead of handling
  // an error.
  if (Table == nullptr || position == 0 || position > NombreLignes()) return 0;
  TypeLigneTriListe l;
  if (TypeQo::LireALaPosition(Table, IndexTriCroissant, position, &l) == 0) return 0;
  return l.Element;
}

std::uint32_t TContenuListeElevesRessources::PositionDEleve(std::uint32_t eleve) const {
  if (Table == nullptr) return 0;
  TypeLigneTriListe cle;
  cle.Element = eleve;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, Table, IndexTriElement, &cle);
  const auto* ligne = curseur.Numero != 0 ? static_cast<const TypeLigneTriListe*>(TypeQo::ArticleEnPlace(Table, curseur.Numero))
                                          : nullptr;
  // Opening a cursor on a key may land on a neighbouring line when the student is absent, so the
  // line found is compared before it is trusted.
  if (ligne == nullptr || ligne->Element != eleve) return 0;
  // The line is found through the student index, but its position is given in the display order,
  // the one EleveALaPosition reads.
  return TypeQo::PositionDeArticle(Table, curseur.Numero, IndexTriCroissant);
}

void TContenuListeElevesRessources::Vider() { LibererTableTriListe(Table); }

void TContenuListeElevesRessources::ReinitialiserCreation() {
  // Clears the record first so that nothing of the previous entry remains; without a base it stays
  // cleared.
  Creation = TypeEleve{};
  if (Base != nullptr) eleve::InitialiserArticle(Base, Creation);
}

void RemplirListeEleves(TContenuListeElevesRessources& c, bool tous) {
  // Created before the student table is tested, so a missing student table gives an empty list
  // rather than none.
  CreerTableTriListe(c.Table);
  const auto ajouter = [&](std::uint32_t n, const TypeEleve&) {
    // The keys are left empty here; the display order has a meaning only after
    // TrierListeElevesRessources.
    lerAjouter(c.Table, {}, {}, n);
    return false;
  };
  if (lerTable(c.Base) == nullptr) return;
  if (tous)
    eleve::PourChaque(c.Base, 0, ajouter);
  else
    eleve::PourChaque(c.Base, 0, [&](std::uint32_t n, const TypeEleve& e) { return e.EstExtrait != 0 && ajouter(n, e); });
}

void TrierListeElevesRessources(TContenuListeElevesRessources& c, const TReglagesListes& reglages,
                                std::uint8_t typeGroupe) {
  if (c.Table == nullptr) return;
  std::vector<TLigneTriEleve> lignes;
  // Copies the students to memory, because the table they come from is created anew below.
  for (std::uint32_t p = 1; p <= c.NombreLignes(); ++p) {
    TypeLigneTriListe l;
    if (TypeQo::LireALaPosition(c.Table, IndexTriElement, p, &l) != 0) lignes.push_back({l.Element, {}, {}});
  }
  // A sort column never chosen sorts on the name, then the first name.
  const std::uint8_t code1 = reglages.CritereTriEleves1 != 0 ? reglages.CritereTriEleves1 : coleleves::Nom;
  // Each criterion falls back by itself, so a chosen first criterion may go with the default
  // second one.
  const std::uint8_t code2 = reglages.CritereTriEleves2 != 0 ? reglages.CritereTriEleves2 : coleleves::Prenom;
  std::uint8_t options = OptionTriNiveau1 | OptionTriNiveau2;
  TrierTableEleves(c.Base, c.Textes(), &lignes, options, code1, code2, typeGroupe);
  // The lines go into a fresh table instead of being updated in place; lignes must be complete by
  // now, being the only copy of the list.
  CreerTableTriListe(c.Table);
  for (const TLigneTriEleve& l : lignes) lerAjouter(c.Table, l.Cle1, l.Cle2, l.Eleve);
}

std::vector<std::uint32_t> ElevesSourceListe(TContenuListeElevesRessources& c, std::uint8_t source) {
  std::vector<std::uint32_t> eleves;
  TNetBase* base = c.GetBase();
  if (lerTable(base) == nullptr) return eleves;
  const auto ajouter = [&](std::uint32_t n, const TypeEleve&) {
    eleves.push_back(n);
    return false;
  };
  if (source == 0) {
    // The selection comes from a window and may name a student no longer in the base, hence the
    // test.
    for (std::uint32_t e : c.Servir().SelectionAffichageEleves())
      if (TEleve::Existe(base, e)) eleves.push_back(e);
  } else if (source == 2) {
    eleve::PourChaqueExtrait(base, ajouter);
  } else {
    // Any source other than 0 and 2 gives every student.
    eleve::PourChaque(base, 3, ajouter);
  }
  return eleves;
}

// ---- Filter

std::vector<std::string> ClesGenresFiltreEleves(bool gestionNiveaux) {
  std::vector<std::string> cles{"WinAffEleveClasses", "WinConstGroupes"};
  // Levels come last, so leaving them out does not shift the places of the two other genres.
  if (gestionNiveaux) cles.emplace_back("WinAffEleveNiveaux");
  return cles;
}

std::vector<std::string> TextesRessourcesFiltreEleves(TContenuListeElevesRessources& c) {
  // One row per genre, each with the texts for all, with and without, in the order of the three
  // general choices.
  static constexpr const char* cles[3][3] = {
      {"WinAffEleveTousLesEleves", "WinAffEleveToutesLesClasses", "WinAffEleveLesElevesSansClasses"},
      {"WinAffEleveTousLesEleves", "WinAffEleveTousLesGroupes", "WinAffEleveLesElevesSansGroupes"},
      {"WinAffEleveTousLesEleves", "WinAffEleveTousLesNiveaux", "WinAffEleveLesElevesSansNiveaux"}};
  // Emptied before the genre is checked, so a genre outside the range also leaves no resource
  // behind.
  c.RessourcesFiltre.clear();
  const std::uint8_t genre = c.Filtre.Genre;
  if (genre < FiltreElevesClasses || genre > FiltreElevesNiveaux) return {};
  std::vector<std::string> textes;
  for (const char* cle : cles[genre - 1]) textes.push_back(TraduireOuCle(cle));
  const std::string de = TraduireOuCle("WinAffEleveElevesDe") + " ";
  TNetBase* base = c.GetBase();
  if (genre == FiltreElevesClasses) {
    for (std::uint32_t classe : lerClassesParNom(base)) {
      // Number and text are added together and must stay in step: after the three general texts,
      // the text at index 3 belongs to RessourcesFiltre[0], the one at index 4 to
      // RessourcesFiltre[1].
      c.RessourcesFiltre.push_back(classe);
      textes.push_back(de + TAccesClasses::GetNom(base, classe));
    }
  } else if (genre == FiltreElevesGroupes) {
    for (std::uint32_t groupe : lerGroupesParNom(base)) {
      c.RessourcesFiltre.push_back(groupe);
      textes.push_back(de + TAccesGroupes::GetNom(base, groupe));
    }
  } else {
    // The levels and their labels come from the services, in the order given there, without the
    // sort by name applied to classes and groups.
    for (const auto& [niveau, libelle] : c.Servir().Niveaux()) {
      c.RessourcesFiltre.push_back(niveau);
      textes.push_back(de + libelle);
    }
  }
  return textes;
}

void ChoisirGenreFiltreEleves(TContenuListeElevesRessources& c, std::uint8_t genre) {
  if (genre == c.Filtre.Genre) return;
  c.Filtre.Genre = genre;
  // A choice made for the old genre would point to a rank in another list of resources, so it goes
  // back to all students.
  c.Filtre.Choix = ChoixFiltreTous;
  c.Servir().DefinirGenreFiltreEleves(genre);
  c.Servir().DefinirChoixFiltreEleves(ChoixFiltreTous);
  (void)TextesRessourcesFiltreEleves(c);
}

void ChoisirRessourceFiltreEleves(TContenuListeElevesRessources& c, std::int32_t choix) {
  if (choix == c.Filtre.Choix) return;
  // Stored before the filter is applied, because AppliquerFiltreEleves takes the choice from here.
  c.Filtre.Choix = choix;
  c.Servir().DefinirChoixFiltreEleves(choix);
  AppliquerFiltreEleves(c);
}

void AppliquerFiltreEleves(TContenuListeElevesRessources& c) {
  TNetBase* base = c.GetBase();
  TNetGenre* t = lerTable(base);
  const std::int32_t choix = c.Filtre.Choix;
  const std::uint8_t genre = c.Filtre.Genre;
  // A choice below ChoixFiltreTous means no filter, and the marks stay as they are.
  if (t == nullptr || choix < ChoixFiltreTous) return;
  // The walks and the marking move the student cursor; the guard restores it on each return.
  const TPositionGardee garde(t);
  const auto extraire = [&](std::uint32_t eleve) {
    (void)SetExtraitEleve(base, eleve, true);
    lerSignalerModification(c);
  };
  if (choix == ChoixFiltreTous) {
    eleve::PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve&) {
      extraire(n);
      return false;
    });
    return;
  }
  // Every narrower choice starts from a clean slate: all marks are removed, then only the matching
  // students are marked again.
  eleve::PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve&) {
    (void)SetExtraitEleve(base, n, false);
    return false;
  });
  if (choix == ChoixFiltreAvec || choix == ChoixFiltreSans) {
    const bool avec = choix == ChoixFiltreAvec;
    eleve::PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve&) {
      // One test serves both choices: a student is marked when having a resource agrees with what
      // the choice asks for.
      if (lerAvecRessource(base, genre, n) == avec) extraire(n);
      return false;
    });
    return;
  }
  // The choice may be applied before the filter's texts were ever built, and the ranks below need
  // that list.
  if (c.RessourcesFiltre.empty()) (void)TextesRessourcesFiltreEleves(c);
  // The choice counts from ChoixFiltrePremiereRessource: two above it reads RessourcesFiltre[2]. A
  // choice below it becomes a huge unsigned number, which the size test refuses; nobody is then
  // extracted, the marks being already removed.
  const auto rang = static_cast<std::size_t>(choix - ChoixFiltrePremiereRessource);
  if (rang >= c.RessourcesFiltre.size()) return;
  for (std::uint32_t eleve : lerElevesDeRessource(base, genre, c.RessourcesFiltre[rang])) extraire(eleve);
}

bool OublierFiltreEleves(TContenuListeElevesRessources& c, std::uint8_t cause) {
  const TFiltreEleves& f = c.Filtre;
  bool perime = false;
  switch (cause) {
    // A filter on all students or on those without a resource survives a creation; any other
    // choice is dropped.
    case OubliFiltreCreation: perime = f.Choix != ChoixFiltreTous && f.Choix != ChoixFiltreSans; break;
    case OubliFiltreChangementClasse:
      // Only a filter on classes that takes all students, or all those with a class, survives a
      // change of class.
      perime = f.Genre != FiltreElevesClasses || (f.Choix != ChoixFiltreTous && f.Choix != ChoixFiltreAvec);
      break;
    case OubliFiltreExtraction: perime = true; break;
    default: break;
  }
  if (!perime) return false;
  // The filter is reset before the services are told, so a refresh that reads it back sees it
  // already gone.
  c.Filtre = TFiltreEleves{};
  c.RessourcesFiltre.clear();
  c.Servir().DefinirGenreFiltreEleves(FiltreElevesAucun);
  c.Servir().DefinirChoixFiltreEleves(ChoixFiltreAucun);
  c.Servir().ActualiserListeEleves();
  return true;
}

void ExtraireEleves(TContenuListeElevesRessources& c, std::uint8_t mode) {
  TNetBase* base = c.GetBase();
  TNetGenre* t = lerTable(base);
  if (t == nullptr) return;
  {
    // The guard lives only in this inner block, so the cursor is back in place before the
    // refreshes below.
    const TPositionGardee garde(t);
    const std::vector<std::uint32_t> selection = c.Servir().SelectionAffichageEleves();
    if (mode == ExtraireTousLesEleves) {
      DefinirExtractionTousLesEleves(base, true);
    } else if (mode == ExtraireSelectionEleves) {
      // Extracting the selection replaces the earlier marks, whereas DesextraireSelectionEleves
      // only takes students away from them.
      DefinirExtractionTousLesEleves(base, false);
      for (std::uint32_t e : selection) (void)SetExtraitEleve(base, e, true);
    } else if (mode == DesextraireSelectionEleves) {
      for (std::uint32_t e : selection) (void)SetExtraitEleve(base, e, false);
    }
  }
  // Marks set by hand no longer match the filter, so it is dropped; extracting everyone leaves it
  // alone.
  if (mode == ExtraireSelectionEleves || mode == DesextraireSelectionEleves) (void)OublierFiltreEleves(c, OubliFiltreExtraction);
  c.Servir().ActualiserListeCourante();
  c.Servir().ActualiserAffichages();
}

void DefinirExtractionTousLesEleves(TNetBase* base, bool valeur) {
  if (lerTable(base) == nullptr) return;
  eleve::PourChaque(base, 5, [&](std::uint32_t n, const TypeEleve& e) {
    // Writes only the marks that differ, and leaves students with an empty name as they are.
    if ((e.EstExtrait != 0) != valeur && e.Nom.Longueur != 0) (void)SetExtraitEleve(base, n, valeur);
    return false;
  });
}

void DefinirExtractionSelectionEleves(TContenuListeElevesRessources& c, bool valeur) {
  // Uses the selection of the current display, not that of the student display used by
  // ExtraireEleves, and signals the change once for the whole selection.
  for (std::uint32_t e : c.Servir().SelectionAffichageCourant()) (void)SetExtraitEleve(c.GetBase(), e, valeur);
  lerSignalerModification(c);
}

void AjusterColonnesOptionsEleves(ICatalogueColonnes& catalogue, std::uint8_t modeAffichage,
                                  std::uint8_t genreAffichageCourant) {
  const bool affichageEleves = genreAffichageCourant == GenreAffichageEleves;
  static constexpr const char* detaillees[] = {"ColEleveOption1", "ColEleveOption2", "ColEleveOption3",
                                               "ColEleveAutresOptions"};
  const auto ajuster = [&](std::uint8_t liste, const char* identifiant, bool offerte) {
    TLigneCatalogueColonne cle;
    cle.Genre = modeAffichage;
    cle.NumeroListe = liste;
    cle.Identifiant = identifiant;
    std::uint32_t numero = 0;
    // Columns are looked up by display mode, list and identifier; one missing from the catalogue
    // is passed over.
    if (catalogue.Chercher(cle, numero) != TStatutCatalogue::Exact) return;
    TLigneCatalogueColonne ligne = catalogue.Lire(numero);
    const std::uint8_t avant = ligne.Options;
    // Offering a column makes it displayable and, outside the student display, displayed at once.
    // Withdrawing it clears only the displayable bit, so the displayed bit keeps its value for the
    // next time.
    if (offerte)
      ligne.Options |= OptionColonneAffichable | (affichageEleves ? 0 : OptionColonneAffichee);
    else
      ligne.Options &= static_cast<std::uint8_t>(~OptionColonneAffichable);
    // Spares a write to the catalogue when nothing changed.
    if (ligne.Options != avant) catalogue.Ecrire(numero, ligne);
  };
  catalogue.EmpilerPosition();
  for (const std::uint8_t liste : {listescatalogue::Eleves, static_cast<std::uint8_t>(listescatalogue::Eleves + 1)}) {
    // The single options column and the four detailed ones exclude each other: the student display
    // offers the first, other displays the four.
    ajuster(liste, "ColEleveOptions", affichageEleves);
    for (const char* id : detaillees) ajuster(liste, id, !affichageEleves);
  }
  catalogue.DepilerPosition();
}

// ---- The answers of the list windows

std::vector<std::uint32_t> ElementsSelectionnesEleves(const TContenuListeElevesRessources& c,
                                                      std::span<const std::uint32_t> positions, bool multiSelection) {
  // The set removes duplicates and returns the students by rising number, not in the order of the
  // positions.
  std::set<std::uint32_t> eleves;
  if (!c.Existe()) {
    for (std::uint32_t e : c.Servir().SelectionAffichageEleves()) eleves.insert(e);
  } else {
    for (std::uint32_t p : positions) {
      if (const std::uint32_t e = c.EleveALaPosition(p); e != 0) eleves.insert(e);
      // Without multiple selection only the first position is looked at, even if it holds no
      // student.
      if (!multiSelection) break;
    }
  }
  return {eleves.begin(), eleves.end()};
}

std::vector<std::uint32_t> PositionsElevesListes(const TContenuListeElevesRessources& c,
                                                 std::span<const std::uint32_t> eleves) {
  // Follows the order of the students given and skips those not listed, so the result may be
  // shorter than the input.
  std::vector<std::uint32_t> positions;
  for (std::uint32_t e : eleves)
    if (const std::uint32_t p = c.PositionDEleve(e); p != 0) positions.push_back(p);
  return positions;
}

bool RessourceDeLigneEleve(TContenuListeElevesRessources& c, std::uint32_t eleve, std::uint32_t& numero1,
                           std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2) {
  numero1 = numero2 = 0;
  genre1 = genre2 = 0;
  // The cursor moves to the student before the check on the list, so it may have moved even when
  // the answer is false.
  if (TNetGenre* t = lerTable(c.GetBase())) (void)t->AllerA(eleve);
  if (eleve == 0 || c.PositionDEleve(eleve) == 0) return false;
  // Both numbers carry the student, the form that ElementDeRessourceEleve recognises; the genres
  // stay 0.
  numero1 = numero2 = eleve;
  return true;
}

TComptesListeEleves CompteursEleves(const TContenuListeElevesRessources& c, std::uint32_t selectionnes) {
  // In order: the students of the base, those listed, those selected.
  return {TEleve::Nombre(c.GetBase()), c.NombreLignes(), selectionnes};
}

std::vector<std::uint32_t> ElevesAffiches(const TContenuListeElevesRessources& c) {
  std::vector<std::uint32_t> eleves;
  for (std::uint32_t p = 1; p <= c.NombreLignes(); ++p) eleves.push_back(c.EleveALaPosition(p));
  return eleves;
}

std::vector<std::uint32_t> TousLesEleves(TNetBase* base) {
  std::vector<std::uint32_t> eleves;
  if (lerTable(base) == nullptr) return eleves;
  eleve::PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve&) {
    eleves.push_back(n);
    return false;
  });
  return eleves;
}

std::uint32_t ElementDeRessourceEleve(std::uint32_t numero, std::uint32_t secondNumero) {
  // A student line has the same number twice: 12 and 12 give 12, while 12 and 15 give 0, no
  // student.
  return numero == secondNumero ? numero : 0;
}

void CalculerResponsableAfficheEleve(TContenuListeElevesRessources& c, std::uint32_t eleve, std::size_t selectionnes) {
  // For a student who is not listed, the choice already shown is kept.
  if (eleve == 0 || c.PositionDEleve(eleve) == 0) return;
  std::uint8_t& r = c.ResponsableAffiche;
  // The value 3 goes with a selection other than a single student, but the cases below may still
  // replace it with 1 or 2.
  if (selectionnes != 1) r = 3;
  TypeResponsablesEleve liens;
  // The links are read only if the search succeeded; otherwise both guardians count as absent.
  const bool avecLiens = TResponsablesEleve::PourEleve(c.GetBase(), eleve, &liens) != 0;
  const bool premier = avecLiens && liens.Responsable1 != 0, second = avecLiens && liens.Responsable2 != 0;
  IServicesListeElevesRessources& s = c.Servir();
  if (s.ResponsablesRencontresSeparement(eleve)) {
    if (const std::uint8_t enRencontre = s.ResponsableEnRencontre(eleve); enRencontre == 1 || enRencontre == 2) {
      // A guardian whose meeting is under way takes precedence over the one shown so far.
      r = enRencontre;
    } else if (!((r == 1 && premier) || (r == 2 && second))) {
      // Reached when the one shown does not exist for this student. With only the second known, a
      // value of 1 becomes 2; with neither known, it is 1.
      r = premier || !second ? 1 : 2;
    }
  } else if (s.AffichageRencontresParEleve() && !s.ResponsablesConcernesMemesEnfants(eleve)) {
    r = premier ? 1 : second ? 2 : 1;
  }
}

std::uint32_t PremierEleveSelectionne(TContenuListeElevesRessources& c) {
  const std::vector<std::uint32_t> s = c.Servir().SelectionAffichageEleves();
  return s.empty() ? 0 : s.front();
}

bool AllerAEleveSelectionne(TContenuListeElevesRessources& c, std::uint32_t i) {
  TNetBase* base = c.GetBase();
  TNetGenre* t = lerTable(base);
  if (t == nullptr || i == 0) return false;
  const std::vector<std::uint32_t> s = c.Servir().SelectionAffichageEleves();
  // Gives a quick membership test and makes a student selected twice count once.
  const std::set<std::uint32_t> selection(s.begin(), s.end());
  std::uint32_t trouve = 0, rang = 0;
  eleve::PourChaque(base, 3, [&](std::uint32_t n, const TypeEleve&) {
    // The rank rises only on selected students, so i follows the order of the walk and not that of
    // the selection. With 40 and 7 selected and 7 met first, i = 2 gives 40.
    if (selection.count(n) != 0 && ++rang == i) trouve = n;
    return trouve != 0;
  });
  // An i beyond the number of selected students finds nobody and returns false.
  return trouve != 0 && t->AllerA(trouve);
}

}  // namespace brevanor
