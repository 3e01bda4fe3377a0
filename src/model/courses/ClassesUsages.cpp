// What a class is tied to: its usage mask, the courses of the class and of what contains it,
// the fit of those courses to a calendar, its groups and its main teachers; and the texts of
// its shortened days and establishment.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;
// These codes go with a record number to name a resource, since the same number can exist in
// several kinds; the course relations, the group relations and the class service all receive them.
constexpr std::uint8_t cluGroupe = 1, cluClasse = 2, cluPartie = 3, cluProfesseur = 0;
constexpr std::int32_t cluFormatNomme = 5;

// Null when the base or its context is missing, so each caller tests the result before using it.
IServicesClasses* cluServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// Without the class service the list is empty, which lets callers loop over it with no test of
// their own.
std::vector<std::uint32_t> cluParties(TNetBase* base, std::uint32_t classe) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? classes->PartiesDeClasse(classe) : std::vector<std::uint32_t>{};
}

// Whether a record of the named table refers to the class through one of its references (a
// reference chosen by another field counts when it names the class table). A base without that
// table has none.
bool cluRefereeDans(TNetBase* base, const char* nomTable, std::uint32_t classe) {
  TNetGenre* t = TableDuGenre(base, nomTable);
  // A class number of 0 is refused here, because a reference field holding 0 would otherwise match
  // it.
  if (t == nullptr || t->Curseur() == nullptr || classe == 0) return false;
  const TGenreTable& g = t->Genre();
  // One buffer of the table's record size serves the whole scan; each read overwrites it, and a
  // field is found in it at its Memoire offset.
  std::vector<std::uint8_t> article(g.TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  // Positions run from 1 to the record count inclusive. A position that cannot be read is skipped
  // and the scan goes on.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    if (TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data()) == 0) continue;
    for (const TChampGenre& c : g.Champs) {
      if (c.Forme != FormeChamp::Reference) continue;
      // The record itself is passed because the table a reference points to may depend on another
      // of its fields.
      const char* genre = GenreDeReferenceDans(g, base, c, article.data(), true);
      if (genre == nullptr || std::string_view(genre) != GenreTableClasse.Nom) continue;
      std::uint32_t valeur = 0;
      // Copied byte by byte, since nothing guarantees that the offset is aligned for a 32-bit
      // read.
      std::memcpy(&valeur, article.data() + c.Memoire, sizeof valeur);
      if (valeur == classe) return true;
    }
  }
  return false;
}

bool cluAvecCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  return !TRelationCoursRessource::RelationsDeRessource(base, genre, ressource).empty();
}

// A part is used when it is its class's no-part article or has courses.
bool cluPartieUtilisee(TNetBase* base, IRessourcesClasses* classes, std::uint32_t partie) {
  // Existe is asked first, so a part it denies counts as used without its courses being looked up.
  // The service is dereferenced untested: callers must have checked it.
  return !classes->Existe(cluPartie, partie) || cluAvecCours(base, cluPartie, partie);
}

// The courses of a resource, added once each to the list.
void cluAjouterCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::vector<std::uint32_t>& cours,
                     std::set<std::uint32_t>& vus) {
  // The list keeps the order of first meeting while the set refuses repeats, so the same pair must
  // be passed on from call to call. Courses 7, 9, 7 from one resource, then 9, 12 from the next,
  // give 7, 9, 12. A relation without a course (0) is dropped.
  for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
    const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
    if (c != 0 && vus.insert(c).second) cours.push_back(c);
  }
}

// A course's potential weeks or one of its relations' weeks differ from the weeks of the
// calendar's periods that they meet.
bool cluHorsCalendrier(TNetBase* base, std::uint32_t cours, const TypeCours& article, std::uint32_t calendrier) {
  // Calendar 0 has no periods to compare with, so the weeks are then measured against the whole
  // year: a course missing even one week of it differs.
  const auto ecart = [&](const TDH& semaines) {
    const TDH reference = calendrier == 0 ? TDH::AnneeEntiere() : DomaineDansPeriodes(base, semaines, calendrier);
    return !(semaines == reference);
  };
  // The potential weeks come first because they are already in the record; the relations are read
  // only when those weeks agree.
  if (ecart(article.DomainePotentiel)) return true;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours))
    if (ecart(TRelationCoursRessource::GetDomaine(base, r))) return true;
  return false;
}

// Only normal teaching is judged; a course of another status, or one that cannot be read, never
// counts as outside the calendar. The course's own weeks are tested first, then those of its
// direct family.
bool cluCoursHorsCalendrier(TNetBase* base, std::uint32_t cours, std::uint32_t calendrier) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  if (cluHorsCalendrier(base, cours, c, calendrier)) return true;
  TypeCours autre;
  // A child is settled by its father alone, its siblings not being looked at. The test against its
  // own number keeps a course recorded as its own father from being examined twice.
  if (c.Parente == PC_CoursFils && c.CoursPere != cours && TCours::Lire(base, c.CoursPere, autre))
    return cluHorsCalendrier(base, c.CoursPere, autre, calendrier);
  // A father is outside as soon as one of its children is; a child that cannot be read is passed
  // over.
  if (c.Parente == PC_CoursPere)
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours))
      if (TCours::Lire(base, fils, autre) && cluHorsCalendrier(base, fils, autre, calendrier)) return true;
  return false;
}

std::string cluSansBlancs(const std::string& texte) {
  // The parameter is unsigned char because isspace is undefined for the negative values a plain
  // char can hold, as with accented letters.
  const auto blanc = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto debut = std::find_if_not(texte.begin(), texte.end(), blanc);
  // The base of the reverse iterator is the position just after the last non-blank. For two
  // spaces, "ab" and one space, debut is 2 and fin is 4. A text of blanks only gives debut at the
  // end and fin at the beginning, hence the comparison before the string is built.
  const auto fin = std::find_if_not(texte.rbegin(), texte.rend(), blanc).base();
  return debut < fin ? std::string(debut, fin) : std::string();
}

}  // namespace

// An empty text means the class could not be read; a class with no shortened day gives "*-*"
// instead.
std::string TAccesClasses::TexteJoursEcourtes(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? TexteJoursEcourtesDe(base, c) : std::string();
}

std::string TAccesClasses::TexteJoursEcourtesDe(TNetBase* base, const TypeClasse& c) {
  IServicesClasses* s = cluServices(base);
  const auto heure = [&](std::uint32_t pas) { return s != nullptr ? s->TexteHeurePlace(0, pas) : std::string(); };
  const std::uint32_t pasParJour = GrilleDeBase(base).PasParJour;
  std::string matin = "*", apresMidi = "*";
  // A half-day needs both its number of days and its hours; with either at 0 it stays "*".
  if (c.JoursEcourtesMatin != 0 && c.HeuresEcourteesMatin != 0)
    matin = std::to_string(c.JoursEcourtesMatin) + ">=" + heure(c.HeuresEcourteesMatin);
  // The afternoon value counts steps back from the end of the day: with 20 steps a day and a value
  // of 4, the hour shown is that of step 16. The comparison keeps the unsigned subtraction from
  // wrapping when the value exceeds the day.
  if (c.JoursEcourtesApresMidi != 0 && c.HeuresEcourteesApresMidi != 0)
    apresMidi = std::to_string(c.JoursEcourtesApresMidi) + "<=" +
                heure(pasParJour > c.HeuresEcourteesApresMidi ? pasParJour - c.HeuresEcourteesApresMidi : 0);
  return matin + "-" + apresMidi;
}

std::string TAccesClasses::TexteEtablissement(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? TexteEtablissementDe(base, c) : std::string();
}

std::string TAccesClasses::TexteEtablissementDe(TNetBase* base, const TypeClasse& c) {
  IServicesClasses* s = cluServices(base);
  return s != nullptr ? s->NomEtablissement(c.Etablissement) : std::string();
}

std::string TAccesClasses::NomsProfsPrincipaux(TNetBase* base, std::uint32_t classe, std::int32_t format,
                                               bool abreviation, std::string_view separateur) {
  TypeClasse c;
  if (!LireArticle(base, classe, c)) return {};
  IRessourcesClasses* classes = RessourcesClasses(base);
  IServicesClasses* s = cluServices(base);
  // A blank abbreviation falls back to the teacher's name in the requested format, so asking for
  // abbreviations does not lose a teacher who has none.
  const auto texte = [&](std::uint32_t professeur) {
    if (abreviation && s != nullptr) {
      std::string abrege = s->AbreviationProfesseur(professeur);
      if (!cluSansBlancs(abrege).empty()) return abrege;
    }
    return classes != nullptr ? classes->Nom(cluProfesseur, professeur, format) : std::string();
  };
  const std::string premier = texte(c.ProfPrincipal), second = texte(c.ProfPrincipal2);
  // The separator is added only when the second teacher has a text.
  return second.empty() ? premier : premier + std::string(separateur) + second;
}

std::uint32_t TAccesClasses::NombreProfsPrincipauxNommes(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (!LireArticle(base, classe, c) || classes == nullptr) return 0;
  // A teacher counts when the name obtained is not empty, whatever the number in the field. The
  // result runs from 0 to 2, and the same teacher in both fields counts twice.
  std::uint32_t n = 0;
  for (std::uint32_t professeur : {c.ProfPrincipal, c.ProfPrincipal2})
    if (!classes->Nom(cluProfesseur, professeur, cluFormatNomme).empty()) ++n;
  return n;
}

bool TAccesClasses::AProfPrincipal(TNetBase* base, std::uint32_t classe, std::uint32_t professeur) {
  TypeClasse c;
  return LireArticle(base, classe, c) && (c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur);
}

std::vector<std::uint32_t> TAccesClasses::GetGroupes(TNetBase* base, std::uint32_t classe, bool avecParties,
                                                     bool avecRepetitions) {
  std::vector<std::uint32_t> groupes;
  // With repetitions, a group appears once per link: one reached through the class and through two
  // parts is listed three times. Without them, only its first occurrence is kept.
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t composante) {
    for (const auto& [g, groupe] : TRelationGroupeComposante::ListeGroupesDeComposante(base, genre, composante))
      if (avecRepetitions || std::find(groupes.begin(), groupes.end(), groupe) == groupes.end())
        groupes.push_back(groupe);
  };
  if (!Existe(base, classe)) return groupes;
  ajouter(cluClasse, classe);
  if (avecParties)
    for (std::uint32_t partie : cluParties(base, classe)) ajouter(cluPartie, partie);
  return groupes;
}

bool TAccesClasses::CoursLiesAvecCalendrier(TNetBase* base, std::uint32_t classe, std::uint32_t calendrier) {
  if (!Existe(base, classe)) return false;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{{cluClasse, classe}};
  for (std::uint32_t partie : cluParties(base, classe)) ressources.emplace_back(cluPartie, partie);
  std::set<std::uint32_t> groupes;
  // The bound n is taken before the loop, which appends to the list it walks: a class with two
  // parts gives n = 3, and groups land from index 3 on without being searched for groups in turn.
  // Access is by index because appending can move the vector's storage.
  for (std::size_t i = 0, n = ressources.size(); i < n; ++i)
    for (const auto& [g, groupe] :
         TRelationGroupeComposante::ListeGroupesDeComposante(base, ressources[i].first, ressources[i].second))
      if (groupes.insert(groupe).second) ressources.emplace_back(cluGroupe, groupe);
  std::vector<std::uint32_t> cours;
  std::set<std::uint32_t> vus;
  // Courses are gathered before being judged, so one shared by the class and a group is tested
  // only once.
  for (const auto& [genre, ressource] : ressources) cluAjouterCours(base, genre, ressource, cours, vus);
  return std::any_of(cours.begin(), cours.end(),
                     [&](std::uint32_t c) { return cluCoursHorsCalendrier(base, c, calendrier); });
}

// Covers the classes and their parts, but not their groups. A course common to several classes is
// listed once, at its first meeting, and unknown classes are skipped.
std::vector<std::uint32_t> TAccesClasses::CoursDeClasses(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  std::vector<std::uint32_t> cours;
  std::set<std::uint32_t> vus;
  for (std::uint32_t classe : classes) {
    if (!Existe(base, classe)) continue;
    cluAjouterCours(base, cluClasse, classe, cours, vus);
    for (std::uint32_t partie : cluParties(base, classe)) cluAjouterCours(base, cluPartie, partie, cours, vus);
  }
  return cours;
}

std::uint32_t TAccesClasses::Usages(TNetBase* base, std::uint32_t classe, std::uint32_t masque) {
  if (!Existe(base, classe)) return 0;
  IRessourcesClasses* classes = RessourcesClasses(base);
  const std::vector<std::uint32_t> parties = cluParties(base, classe);
  std::uint32_t usages = 0;
  // A test runs only when its bit is in the mask, so callers pay just for what they ask. With
  // UC_Cours and UC_Groupes requested, a class having courses but no group returns UC_Cours alone.
  const auto marquer = [&](std::uint32_t bit, const auto& test) {
    if ((masque & bit) != 0 && test()) usages |= bit;
  };
  struct TTableUsage {
    std::uint32_t Bit;
    const char* Table;
  };
  static constexpr TTableUsage tables[] = {
      {UC_ContraintesMatiere, "CONTRAINTEMATIERECLASSE"},
      {UC_Disponibilites, "DISPONIBILITE"},
      {UC_Partitions, "PARTITION"},
      {UC_Assouplissements, "RELATIONASSOUPLISSEMENTMATIERERESSOURCE"},
      {UC_RelationsMatiere, "RELATIONCLASSEMATIERE"},
      {UC_MEF, "MEF"},
      {UC_SessionsRencontre, "RELATIONCLASSESESSIONRENCONTRE"},
      {UC_DisciplinesStructurePRV, "RELATIONDISCIPLINESTRUCTUREPRV"},
      {UC_ServicesRepartition, "RELATIONSERVICEREPARTCLASSE"},
      {UC_Rencontres, "RENCONTRE"},
      {UC_ServicesPrevisionnels, "SERVICEPREVISIONNEL"},
      {UC_Violations, "VIOLATION"},
      {UC_PrioritesGroupesDeSalles, "PRIORITERESSOURCEGROUPEDESALLES"},
      {UC_ModificationsRessource, "MODIFICATIONRESSOURCE"},
      {UC_Publications, "PUBLICATION"},
  };
  marquer(UC_Vide, [&] { return classe == NumeroVide(base); });
  // Each requested bit costs a scan of its table up to the first match, so a narrow mask matters
  // on large bases.
  for (const TTableUsage& t : tables) marquer(t.Bit, [&] { return cluRefereeDans(base, t.Table, classe); });
  marquer(UC_Parties, [&] { return !parties.empty(); });
  marquer(UC_Cours, [&] { return cluAvecCours(base, cluClasse, classe); });
  // The class's own courses do not count here, UC_Cours covering them. Groups are those holding
  // the class itself; a group holding only one of its parts is left out, unlike in
  // CoursLiesAvecCalendrier.
  marquer(UC_CoursLies, [&] {
    for (std::uint32_t partie : parties)
      if (cluAvecCours(base, cluPartie, partie)) return true;
    for (std::uint32_t groupe : GetGroupes(base, classe, false, false))
      if (cluAvecCours(base, cluGroupe, groupe)) return true;
    return false;
  });
  marquer(UC_Groupes, [&] { return TRelationGroupeComposante::EstComposanteDUnGroupe(base, cluClasse, classe); });
  // Either source is enough: a relation record naming the class, or a non-zero count from the
  // student service, which may be absent.
  marquer(UC_Eleves, [&] {
    IElevesEffectifs* eleves = base->Contexte() != nullptr ? ElevesEffectifs(*base->Contexte(), base->GetNumero()) : nullptr;
    return cluRefereeDans(base, "RELATIONRESSOURCEELEVE", classe) ||
           (eleves != nullptr && eleves->NombreElevesLies(cluClasse, classe) != 0);
  });
  // Same test as UC_PartiesUtilisees, restricted to parts that belong to a partition; when this
  // holds, the other does too.
  marquer(UC_PartitionsUtilisees, [&] {
    return classes != nullptr && std::any_of(parties.begin(), parties.end(), [&](std::uint32_t p) {
             return classes->PartitionDePartie(p) != 0 && cluPartieUtilisee(base, classes, p);
           });
  });
  marquer(UC_PartiesUtilisees, [&] {
    return classes != nullptr &&
           std::any_of(parties.begin(), parties.end(), [&](std::uint32_t p) { return cluPartieUtilisee(base, classes, p); });
  });
  return usages;
}

std::uint32_t TAccesClasses::UsagesCourante(TNetBase* base, std::uint32_t masque) {
  TNetGenre* t = Table(base);
  // The class is whichever record the table's cursor stands on, so the result depends on the last
  // move made there; without a table or cursor it is 0.
  return t != nullptr && t->Curseur() != nullptr ? Usages(base, TypeQo::ArticleCourant(t->Curseur()), masque) : 0;
}

}  // namespace brevanor
