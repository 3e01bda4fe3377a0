/*
 * Supplies the wording of the verifier's failures from one open base, and sets or clears the
 * extraction flags on its records. Reads that touch the base look it up again by number through
 * one checking accessor, so a closed base shows up as an exception. Course relations come from the
 * engine's source, are copied, then filtered by genre and by weeks before being turned into names
 * or counts. Marks on teachers, classes, rooms and subjects go through one template that reads,
 * alters and rewrites records, while marking a course is handed to MarquerExtractionCours.
 */
#include "engine/verifier/SourceInterpretationBase.h"

#include <set>
#include <stdexcept>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Sets the working flag of one record of the table (numero), or of every record (0); a record
// already so is not written.
template <class T>
void interpBaseMarquer(TNetGenre* table, std::uint32_t numero, std::uint8_t T::*champ, std::uint8_t valeur) {
  // A missing table or one without a cursor makes the marking a silent no-op, not an error.
  void* curseur = table != nullptr ? table->Curseur() : nullptr;
  if (curseur == nullptr) return;
  std::vector<std::uint32_t> numeros;
  if (numero != 0) {
    numeros.push_back(numero);
  } else {
    // Gathered first: the flag may be a key of an index of the table.
    const std::uint32_t nombre = TypeQo::NombreArticles(curseur);
    // Positions start at 1. One for which the read gives number 0 is left out and the sweep goes
    // on.
    T article;
    for (std::uint32_t p = 1; p <= nombre; ++p)
      if (const std::uint32_t n = TypeQo::LireALaPosition(curseur, 0, p, &article)) numeros.push_back(n);
  }
  for (std::uint32_t n : numeros) {
    T article;
    // The article is read again by number just before the write, because the whole article goes
    // back to the table and its other fields must hold what is stored now. One that cannot be read
    // is skipped and the rest are still treated.
    if (!TypeQo::LireArticle(curseur, n, &article) || article.*champ == valeur) continue;
    article.*champ = valeur;
    (void)TypeQo::Modifier(curseur, n, &article);
    // When the cursor stands on the article just changed, it is reread so that the current article
    // does not keep the old flag.
    if (TypeQo::ArticleCourant(curseur) == n) (void)TypeQo::Relire(curseur);
  }
}

// A numero of 0 passes straight through and means the whole table, so a caller that wants one
// record must rule out 0 first. Genres outside the four cases do nothing.
void interpBaseMarquerGenre(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint8_t valeur) {
  switch (genre) {
    case 0: interpBaseMarquer(TAccesProfesseurs::Table(base), numero, &TypeProfesseur::EstExtrait, valeur); break;
    case 1: interpBaseMarquer(TCours::Table(base), numero, &TypeCours::EstExtrait, valeur); break;
    case 2: interpBaseMarquer(TAccesClasses::Table(base), numero, &TypeClasse::EstExtraite, valeur); break;
    case 4: interpBaseMarquer(TAccesSalles::Table(base), numero, &TypeSalle::EstExtraite, valeur); break;
    default: break;
  }
}

}  // namespace

TSourceInterpretationBase::TSourceInterpretationBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : ContexteBase(contexte), Numero(numeroBase) {}

TNetBase* TSourceInterpretationBase::Base() const {
  // Looked up at each call instead of being kept, so callers should not hold the pointer beyond
  // their own work. The tests run in this order because each one dereferences what the previous
  // one proved.
  TNetBase* base = ContexteBase.BaseExistante(Numero);
  if (base == nullptr || TCours::Table(base) == nullptr || TCours::Table(base)->Curseur() == nullptr)
    throw std::runtime_error("Analyseur de contraintes : la base n° " + std::to_string(Numero) +
                             " n'est plus ouverte, ses cours ne peuvent pas être lus");
  return base;
}

ISourceCours& TSourceInterpretationBase::SourceCours() const {
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteBase, Numero);
  // The engine is looked up apart from the base: a base can be open and still have no evaluation
  // context.
  if (evaluation == nullptr)
    throw std::runtime_error("Analyseur de contraintes : le moteur de la base n° " + std::to_string(Numero) +
                             " n'est pas installé");
  return evaluation->Source();
}

bool TSourceInterpretationBase::LireCours(std::uint32_t cours, TypeCours& article) const {
  // Course 0 returns false before Base() runs, so it does not raise even when the base is closed.
  return cours != 0 && TCours::Lire(Base(), cours, article);
}

std::string TSourceInterpretationBase::NomMatiere(std::uint32_t matiere) const {
  TypeMatiere m;
  return matiere != 0 && TMatiere::Lire(Base(), matiere, m) ? LireTexteCourt(&m.Libelle) : std::string();
}

std::string TSourceInterpretationBase::NomsRessourcesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                           std::uint32_t genres) const {
  TNetBase* base = Base();
  ISourceCours& source = SourceCours();
  const TMotSemaines mot = MotDe(semaines);
  const auto relations = source.RelationsDuCours(cours);
  // The numbers are copied because the loop goes back to the same source with LireRelation, and
  // the walk must not depend on the returned list staying valid.
  const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
  std::set<std::pair<std::uint8_t, std::uint32_t>> vus;
  std::string texte;
  TLibellesRessources libelles(base);
  for (std::uint32_t n : copie) {
    TRelationMoteur r;
    // The bound on the genre comes before the shift, as shifting a 32-bit mask by 32 or more is
    // undefined. With genres = 12 (bits 2 and 3), genre 3 gives 12 >> 3 & 1 = 1 and is kept, genre
    // 0 gives 0 and is dropped. The insertion stays last: a resource whose first relation misses
    // the weeks can still be named by a later one.
    if (!source.LireRelation(n, r) || r.Genre > 31 || (genres >> r.Genre & 1) == 0 || (r.Domaine & mot) == 0 ||
        !vus.insert({r.Genre, r.Ressource}).second)
      continue;
    const std::string nom = libelles.LibelleRessource(r.Genre, r.Ressource, 6, 2);
    if (nom.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += nom;
  }
  return texte;
}

TContraintesHoraires TSourceInterpretationBase::ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) {
  (void)Base();
  TTempsTravailRessource v;
  TContraintesHoraires c;
  // When no working-time data is read, the caller gets default-built constraints and no error.
  if (!TRessourcesTempsTravailBase(ContexteBase, Numero).Lire({genre, numero}, v)) return c;
  const auto entier = [](std::uint32_t x) { return static_cast<std::int32_t>(x); };
  c.MaxHeuresParJour = entier(v.MaxHeuresParJour);
  c.MaxHeuresMatin = entier(v.MaxHeuresMatin);
  c.MaxHeuresApresMidi = entier(v.MaxHeuresApresMidi);
  c.JoursLibresGarantis = entier(v.JoursLibresGarantis);
  c.DemiJoursLibresGarantis = entier(v.DemiJoursLibresGarantis);
  c.MaxMatinsTravailles = entier(v.MaxMatinsTravailles);
  c.MaxApresMidisTravailles = entier(v.MaxApresMidisTravailles);
  c.TravailEnDemiJournee = v.TravailEnDemiJournee;
  c.JoursEcourtesMatin = entier(v.JoursEcourtesMatin);
  c.HeuresEcourteesMatin = entier(v.HeuresEcourteesMatin);
  c.JoursEcourtesApresMidi = entier(v.JoursEcourtesApresMidi);
  c.HeuresEcourteesApresMidi = entier(v.HeuresEcourteesApresMidi);
  return c;
}

std::string TSourceInterpretationBase::NomRessource(std::uint8_t genre, std::uint32_t numero) {
  TNetBase* base = Base();
  // The whole year is used, so the name given to a course does not vary with the weeks of the
  // failure.
  if (genre == GenreEchecCours)
    return NomsRessourcesCours(numero, TypeDomaineHebdomadaire::AnneeEntiere(),
                               1u << GenreMoteurProfesseur | 1u << GenreMoteurClasse | 1u << GenreMoteurPartie);
  return TLibellesRessources(base).LibelleRessource(genre, numero, 6, 2);
}

std::string TSourceInterpretationBase::CodeMatiere(std::uint32_t matiere) {
  TypeMatiere m;
  return matiere != 0 && TMatiere::Lire(Base(), matiere, m) ? LireTexteCourt(&m.Code) : std::string();
}

std::string TSourceInterpretationBase::TexteNombreDePas(double pas) {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(ContexteBase, pas, texte);
  return texte;
}

bool TSourceInterpretationBase::InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                           TInfosCoursInterpretation& infos) {
  TNetBase* base = Base();
  TypeCours c;
  // On failure infos is left as the caller passed it, since the reset comes after this test.
  if (!LireCours(cours, c)) return false;
  infos = TInfosCoursInterpretation{};
  infos.EstFils = c.Parente == PC_CoursFils;
  // Complex: more than one teacher, class or class part on the weeks.
  ISourceCours& source = SourceCours();
  const TMotSemaines mot = MotDe(semaines);
  // Sets, so that resources are counted and not relations: one teacher tied by two relations gives
  // size 1 and the course is not complex, two teachers give size 2 and it is. The test Genre < 5
  // keeps the index inside the array.
  std::set<std::uint32_t> parGenre[5];
  const auto relations = source.RelationsDuCours(cours);
  const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
  for (std::uint32_t n : copie) {
    TRelationMoteur r;
    if (source.LireRelation(n, r) && r.Genre < 5 && (r.Domaine & mot) != 0) parGenre[r.Genre].insert(r.Ressource);
  }
  infos.Complexe = parGenre[GenreMoteurProfesseur].size() > 1 || parGenre[GenreMoteurClasse].size() > 1 ||
                   parGenre[GenreMoteurPartie].size() > 1;
  infos.Duree = TexteNombreDePas(c.Duree);
  TypeCours pere;
  // DureePere stays at its reset value for a course that is not a child, or when the father cannot
  // be read.
  if (infos.EstFils && TCours::Lire(base, c.CoursPere, pere)) infos.DureePere = TexteNombreDePas(pere.Duree);
  infos.Frequence = FrequenceEffectiveCours(base, c);
  bool force = false;
  LibelleFrequenceCours(base, c, infos.LibelleFrequence, force);
  infos.Professeurs = NomsRessourcesCours(cours, semaines, 1u << GenreMoteurProfesseur);
  infos.Classes = NomsRessourcesCours(cours, semaines, 1u << GenreMoteurClasse | 1u << GenreMoteurPartie);
  return true;
}

void TSourceInterpretationBase::EffacerExtraction(std::uint8_t genre) { interpBaseMarquerGenre(Base(), genre, 0, 0); }

void TSourceInterpretationBase::MarquerExtraction(std::uint8_t genre, std::uint32_t numero) {
  TNetBase* base = Base();
  // The marking helper takes 0 as every record, so without this test an absent resource would mark
  // the whole table.
  if (numero == 0) return;
  if (genre != GenreEchecCours) {
    interpBaseMarquerGenre(base, genre, numero, 1);
    return;
  }
  // A child is extracted through its father, the father's children with it.
  MarquerExtractionCours(base, numero, true, true);
}

void TSourceInterpretationBase::EffacerExtractionMatieres() {
  interpBaseMarquer(TMatiere::Table(Base()), 0, &TypeMatiere::EstExtraite, 0);
}

void TSourceInterpretationBase::MarquerExtractionMatiere(std::uint32_t matiere) {
  // Subject 0 is dropped here for the same reason, and before Base(), so it does not raise either.
  if (matiere != 0) interpBaseMarquer(TMatiere::Table(Base()), matiere, &TypeMatiere::EstExtraite, 1);
}

}  // namespace brevanor
