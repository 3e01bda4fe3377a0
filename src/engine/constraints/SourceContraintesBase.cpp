/*
 * Answers the constraint engine's questions about one base by looking the base up through its
 * number at each call, so no base pointer is kept between calls and a base that is not open gives
 * false, 0 or nothing. Settings readings first choose the table of the genre, then read records by
 * number. The temporary course goes through the weekly timetable of the same base: it is created,
 * given its resources, then freed. Installation builds one group of services per context and base
 * number and lends their addresses to the engine's empty slots. Removal must empty those slots
 * before it frees the group.
 */
#include "engine/constraints/SourceContraintesBase.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// The settings are signed: a value above 2147483647 comes out negative, as 4294967295 gives -1.
std::int32_t sourceContraintesEntier(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// The table of a constraint genre; nil for another genre or a base without it.
TNetGenre* sourceContraintesTable(TNetBase* base, std::uint8_t genre) {
  // The callers below pass on what the base lookup gave without testing it, so a base that is not
  // open stops here.
  if (base == nullptr) return nullptr;
  switch (genre) {
    case GenreContrainteEnseignant: return TAccesProfesseurs::Table(base);
    case GenreContrainteGroupe: return TAccesGroupes::Table(base);
    case GenreContrainteClasse: return TAccesClasses::Table(base);
    case GenreContraintePartie: return TAccesPartiesDeClasse::Table(base);
    case GenreContrainteSalle: return TAccesSalles::Table(base);
    default: return nullptr;
  }
}

// The settings a teacher's or a class's record share.
template <class Article>
void sourceContraintesCommunes(const Article& a, TypeParametresContraintesRessource& v) {
  // The template relies on both record types using the same field names; any nonzero stored value
  // reads as true.
  v.TravailEnDemiJournee = a.TravailEnDemiJournee != 0;
  v.MaxHeuresParJour = sourceContraintesEntier(a.MaxHeuresParJour);
  v.MaxHeuresMatin = sourceContraintesEntier(a.MaxHeuresMatin);
  v.MaxHeuresApresMidi = sourceContraintesEntier(a.MaxHeuresApresMidi);
  v.MaxMatinsTravailles = sourceContraintesEntier(a.MaxMatinsTravailles);
  v.MaxApresMidisTravailles = sourceContraintesEntier(a.MaxApresMidisTravailles);
  // Each shortened-day setting is a pair in the order days, then hours; both are integers, so an
  // exchange would still compile.
  v.JoursEcourtesMatin = {sourceContraintesEntier(a.JoursEcourtesMatin), sourceContraintesEntier(a.HeuresEcourteesMatin)};
  v.JoursEcourtesApresMidi = {sourceContraintesEntier(a.JoursEcourtesApresMidi),
                              sourceContraintesEntier(a.HeuresEcourteesApresMidi)};
}

}  // namespace

// The outputs are reset before the first test, so every false answer leaves the default settings
// with the genre and number asked for, and class 0, never the values of an earlier reading.
bool LireContraintesRessourceBase(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                                  TypeParametresContraintesRessource& v, std::uint32_t& classe) {
  v = TypeParametresContraintesRessource{};
  v.Genre = genre;
  v.Numero = sourceContraintesEntier(numero);
  classe = 0;
  TNetGenre* table = sourceContraintesTable(base, genre);
  // The order matters: the table is tested before its cursor is asked for, and the cursor before
  // Existe. Number 0 is refused as no record, and a genre without a table ends here too.
  if (numero == 0 || table == nullptr || table->Curseur() == nullptr || !table->Existe(numero)) return false;
  switch (genre) {
    case GenreContrainteEnseignant: {
      TypeProfesseur p;
      if (!TAccesProfesseurs::LireArticle(base, numero, p)) return false;
      sourceContraintesCommunes(p, v);
      v.NombreDOccurences = sourceContraintesEntier(p.NombreDOccurences);
      v.JoursLibresGarantis = sourceContraintesEntier(p.JoursLibresGarantis);
      v.DemiJoursLibresGarantis = sourceContraintesEntier(p.DemiJoursLibresGarantis);
      return true;
    }
    case GenreContrainteClasse: {
      TypeClasse k;
      if (!TAccesClasses::LireArticle(base, numero, k)) return false;
      sourceContraintesCommunes(k, v);
      v.NombreDOccurences = 1;
      return true;
    }
    case GenreContraintePartie:
      // No article is read for a part: its existence was checked above, and its class is the one
      // thing taken from the base.
      classe = TAccesPartiesDeClasse::GetClasse(base, numero);
      v.NombreDOccurences = 1;
      return true;
    case GenreContrainteSalle: {
      TypeSalle s;
      if (!TAccesSalles::LireArticle(base, numero, s)) return false;
      v.NombreDOccurences = sourceContraintesEntier(s.NombreDOccurences);
      return true;
    }
    // A genre outside the five has a nil table and has already been answered false, so only groups
    // come here.
    default:  // a group
      v.NombreDOccurences = 1;
      return true;
  }
}

// ---- The settings source.

TNetBase* TSourceContraintesBase::Base() const { return Contexte.BaseExistante(NumeroBase); }

// A current number whose record the table does not hold counts as no current record: the answer is
// then 0, as without a table or a cursor.
std::uint32_t TSourceContraintesBase::NumeroCourant(std::uint8_t genre) {
  TNetGenre* table = sourceContraintesTable(Base(), genre);
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(table->Curseur());
  return n != 0 && table->Existe(n) ? n : 0;
}

bool TSourceContraintesBase::Lire(std::uint8_t genre, std::uint32_t numero, TypeParametresContraintesRessource& valeurs,
                                  std::uint32_t& classe) {
  return LireContraintesRessourceBase(Base(), genre, numero, valeurs, classe);
}

// A part's reading also names its class, so its stamp takes in both tables; the other genres
// depend on their own table alone.
std::uint64_t TSourceContraintesBase::EtatLecture(std::uint8_t genre) {
  TNetBase* base = Base();
  const auto estampille = [base](std::uint8_t g) -> std::uint64_t {
    TNetGenre* table = sourceContraintesTable(base, g);
    return table != nullptr && table->Curseur() != nullptr ? TypeQo::EstampilleDe(table->Curseur()) : 0;
  };
  if (genre != GenreContraintePartie) return estampille(genre);
  const std::uint64_t parties = estampille(GenreContraintePartie), classes = estampille(GenreContrainteClasse);
  // Zero means no stamp, and the maximum alone would hide it: parts 0 and classes 15 would give 15
  // instead of 0. With parts 12 and classes 15 the answer is 15, and a parts change stamped 16
  // raises it to 16.
  return parties == 0 || classes == 0 ? 0 : std::max(parties, classes);
}

void TSourceContraintesBase::PourChaque(std::uint8_t genre, const std::function<void(std::uint32_t)>& visite) {
  TNetGenre* table = sourceContraintesTable(Base(), genre);
  if (table == nullptr || table->Curseur() == nullptr) return;
  // The numbers first, in the order of the first index, through a cursor of its own: the
  // table's position does not move, and the visitor may read the table.
  std::vector<std::uint32_t> numeros;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), 0);
  while (TypeQo::CurseurSuivant(curseur)) numeros.push_back(curseur.Numero);
  // Existence is tested just before each visit, not while collecting, because an earlier visit may
  // have removed a record whose number is already in the list.
  for (std::uint32_t n : numeros)
    if (table->Existe(n)) visite(n);
}

void TSourceContraintesBase::PourChaqueContrainteMatiere(
    const std::function<void(const TContrainteMatiereClasseLue&)>& visite) {
  TNetBase* base = Base();
  if (base == nullptr || TContrainteMatiereClasse::Table(base) == nullptr) return;
  // The constraints are copied out first and visited once the walk of the table is over, so the
  // visitor never runs in the middle of it.
  std::vector<TContrainteMatiereClasseLue> lues;
  (void)TContrainteMatiereClasse::PourChaque(base, 0, [&](std::uint32_t n) {
    TypeContrainteMatiereClasse c;
    // A constraint that cannot be read is left out, and the others are still visited.
    if (TContrainteMatiereClasse::Lire(base, n, c))
      lues.push_back({c.Incompatibilite, c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2});
    return false;
  });
  for (const TContrainteMatiereClasseLue& c : lues) visite(c);
}

// Here and in the three methods that follow, 0 means that the base is not open or that the lookup
// itself gave 0; the caller cannot tell them apart.
std::uint32_t TSourceContraintesBase::EnseignantVide() {
  TNetBase* base = Base();
  return base != nullptr ? TAccesProfesseurs::NumeroVide(base) : 0;
}

std::uint32_t TSourceContraintesBase::EnseignantNonDesigne() {
  TNetBase* base = Base();
  return base != nullptr ? TAccesProfesseurs::NumeroNonDesigne(base) : 0;
}

std::uint32_t TSourceContraintesBase::ClasseVide() {
  TNetBase* base = Base();
  return base != nullptr ? TAccesClasses::NumeroVide(base) : 0;
}

std::uint32_t TSourceContraintesBase::MatiereVide() {
  TNetBase* base = Base();
  return base != nullptr ? TMatiere::NumeroVide(base) : 0;
}

// The outputs come in the order morning, day, afternoon. All three are references of one type, so
// a caller that swaps two of them still compiles.
void TSourceContraintesBase::LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) {
  matin = jour = apresMidi = 0;
  // The cast gives nil both for a nil base and for a base of another type, so one test covers the
  // two and the limits stay at 0.
  auto* base = dynamic_cast<TNetBaseZoK*>(Base());
  if (base == nullptr) return;
  TParametresRegles regles;
  LireLimitesPoids(base->Infos().InfoPoids, regles);
  // A negative limit is none.
  const auto limite = [](std::int32_t v) { return v > 0 ? v : 0; };
  // For example, stored limits of -5, 12 and 0 come out as 0, 12 and 0.
  matin = limite(regles.LimiteMatin);
  jour = limite(regles.LimiteJournee);
  apresMidi = limite(regles.LimiteApMidi);
}

// ---- The analysis of complex courses.

std::uint8_t TAnalyseCoursComplexeBase::AnalyserCoursComplexe(std::uint32_t cours) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return 0;
  std::uint8_t bits = 0;
  // The qualified name is needed: inside this method the plain one finds the method itself, not
  // the free function. Elements 0, 1 and 2 become bits 1, 2 and 4, so a result holding 0 and 2
  // gives 5; a larger element is ignored, and a repeated one changes nothing.
  for (const std::uint8_t element : brevanor::AnalyserCoursComplexe(base, cours))
    if (element < 3) bits |= static_cast<std::uint8_t>(1u << element);
  return bits;
}

// ---- The temporary course of the block creation.

std::uint32_t TCoursTemporaireBase::CreerCoursTemporaire(std::uint8_t statut, std::uint32_t matiere, std::uint32_t place,
                                                         std::uint32_t duree, TMotSemaines semaines,
                                                         std::uint8_t periode) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  TEmploiDuTempsParSemaine& travail = TEmploiDuTempsParSemaine::Instance(Contexte, NumeroBase);
  // The low 56 bits of the word become the seven bytes of the set: weeks 1 and 8 make the word
  // 258, hence the bytes 2 and 1, then five zeros. Higher bits are dropped.
  const TypeDomaineHebdomadaire possibles = DomaineDe(semaines);
  const std::uint32_t cours = travail.CreerCoursTemporaire(0, {}, duree, possibles);
  if (cours == 0) return 0;
  TypeCours c;
  // The whole record is read back before the fields are set, so those not listed below keep what
  // the timetable gave them when Modifier writes the record.
  bool fait = TCours::Lire(base, cours, c);
  if (fait) {
    c.StatutCours = statut;
    c.Matiere = matiere;
    c.Place = place;
    c.Duree = duree;
    c.DomainePotentiel = possibles;
    c.Periode = periode;
    c.ChoixSemaine = 3;
    // The guard needs a name to live until the end of the block, past the call to Modifier; an
    // unnamed temporary would already be destroyed.
    const TPositionGardee position(table);
    fait = TypeQo::Modifier(table->Curseur(), cours, &c);
  }
  if (fait) return cours;
  // The course exists by now but could not be read or written: it is freed here, since the 0
  // returned leaves the caller no number to free it with.
  travail.LibererCoursTemporaire(cours);
  return 0;
}

// The course is the number CreerCoursTemporaire returned, and the weeks are converted in the same
// way as the course's own.
void TCoursTemporaireBase::AjouterRessourceCoursTemporaire(std::uint32_t cours, std::uint8_t genre,
                                                           std::uint32_t numero, TMotSemaines semaines) {
  if (Contexte.BaseExistante(NumeroBase) == nullptr) return;
  (void)TEmploiDuTempsParSemaine::Instance(Contexte, NumeroBase)
      .AjouterRelationTemporaire(cours, genre, numero, DomaineDe(semaines));
}

void TCoursTemporaireBase::SupprimerCoursTemporaire(std::uint32_t cours) {
  if (Contexte.BaseExistante(NumeroBase) == nullptr) return;
  TEmploiDuTempsParSemaine::Instance(Contexte, NumeroBase).LibererCoursTemporaire(cours);
}

// ---- Installation.

namespace {

// The base's own services and the engine they were put in (the resource evaluation over its
// source, settings and shared state).
struct TServicesContraintesBase {
  // The first three services find their base by number, while the resource evaluation is built
  // over this engine's own source, settings, state and services. The group therefore belongs to
  // one engine and is made anew for another.
  TServicesContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase, TContexteEvaluation& evaluation)
      : Evaluation(&evaluation),
        Source(contexte, numeroBase),
        Analyse(contexte, numeroBase),
        Temporaire(contexte, numeroBase),
        Ressources(evaluation.Source(), evaluation.Parametres(), evaluation.Etat(), &evaluation.Services()) {}
  // Removal compares this pointer with the engine the context now holds before following it, since
  // that engine may have been replaced in the meantime.
  TContexteEvaluation* Evaluation;  // not owned
  TSourceContraintesBase Source;
  TAnalyseCoursComplexeBase Analyse;
  TCoursTemporaireBase Temporaire;
  TEvaluationRessourceMoteur Ressources;
};
using TServicesContraintesBaseEtat = TEtatsParBase<std::unique_ptr<TServicesContraintesBase>>;
// The address of this object is the key, not its value, so every access to the state must pass
// this same object.
const char servicesContraintesBaseCle = 0;

}  // namespace

void InstallerSourceContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                    TContexteEvaluation& evaluation) {
  // This comes first because replacing the group frees the former one. Slots still holding its
  // addresses would point to freed objects and, not being nil, would not receive the new services.
  RetirerSourceContraintesBase(contexte, numeroBase);
  auto& propres = TServicesContraintesBaseEtat::Obtenir(contexte, &servicesContraintesBaseCle, numeroBase);
  propres = std::make_unique<TServicesContraintesBase>(contexte, numeroBase, evaluation);
  TServicesContraintes& s = evaluation.Services();
  // Each slot is decided alone: if a caller has already set its own Contraintes, that one stays
  // and the other three can still be filled from here.
  if (s.Contraintes == nullptr) s.Contraintes = &propres->Source;
  if (s.AnalyseComplexe == nullptr) s.AnalyseComplexe = &propres->Analyse;
  if (s.EvaluationRessource == nullptr) s.EvaluationRessource = &propres->Ressources;
  if (s.CoursTemporaire == nullptr) s.CoursTemporaire = &propres->Temporaire;
}

void RetirerSourceContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* propres = TServicesContraintesBaseEtat::Trouver(contexte, &servicesContraintesBaseCle, numeroBase);
  // Installation calls this without knowing whether a group exists, so finding none is a normal
  // case.
  if (propres == nullptr) return;
  // Only the engine they were put in, while the context still holds it, has them in its slots.
  if (*propres && ContexteEvaluation(contexte, numeroBase) == (*propres)->Evaluation) {
    TServicesContraintes& s = (*propres)->Evaluation->Services();
    // Each slot is compared with the group's own address, because a caller may have put another
    // service there since the installation; that one is left in place.
    if (s.Contraintes == &(*propres)->Source) s.Contraintes = nullptr;
    if (s.AnalyseComplexe == &(*propres)->Analyse) s.AnalyseComplexe = nullptr;
    if (s.EvaluationRessource == &(*propres)->Ressources) s.EvaluationRessource = nullptr;
    if (s.CoursTemporaire == &(*propres)->Temporaire) s.CoursTemporaire = nullptr;
  }
  // This must stay last: it frees the group whose addresses the comparisons above use and the
  // slots held until then.
  TServicesContraintesBaseEtat::Retirer(contexte, &servicesContraintesBaseCle, numeroBase);
}

}  // namespace brevanor
