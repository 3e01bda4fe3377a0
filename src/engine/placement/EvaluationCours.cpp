#include "engine/placement/EvaluationCours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <typeinfo>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/objects/Mathematique.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/SourceRegles.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/DispositionsFils.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

constexpr std::int32_t evaluationPlusInfini = 2147483647;
constexpr std::int32_t evaluationMoinsInfini = -2147483647;  // 0x80000001

// A place the course may take, as the evaluation compares them.
struct TCandidatPlace {
  std::uint32_t Place = 0;
  std::uint8_t Periode = 0;
  std::int32_t Valeur = evaluationMoinsInfini;
  std::uint32_t Distance = 0xFFFFFFFFu;
  bool Assoupli = true;
};

// Unsoftened first; then the higher value, the smaller distance, the earlier step of the day.
bool evaluationMeilleur(const TCandidatPlace& a, const TCandidatPlace& b, std::uint32_t pasParJour) {
  if (a.Assoupli != b.Assoupli) return !a.Assoupli;
  if (a.Valeur != b.Valeur) return a.Valeur > b.Valeur;
  if (a.Distance != b.Distance) return a.Distance < b.Distance;
  return a.Place % pasParJour < b.Place % pasParJour;
}

void evaluationRetenir(const TCandidatPlace& c, TCandidatPlace& meilleur, TCandidatPlace& second,
                       std::uint32_t pasParJour) {
  if (!evaluationMeilleur(c, second, pasParJour)) return;
  if (evaluationMeilleur(c, meilleur, pasParJour)) {
    second = meilleur;
    meilleur = c;
  } else {
    second = c;
  }
}

std::int32_t evaluationAjouter(std::int32_t x, std::int32_t n) {
  (void)TMethodesMathematique::AjouterSature(x, n);
  return x;
}

// The settings record of a product base; nil for another base.
const TypeInfosBase* evaluationReglages(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr ? &zok->InfosLues() : nullptr;
}

// Calculation option I of the base (0 multiplies the score, 10 negative stacks the fortnight
// courses); without a settings record, the neutral weights (1 for option 0, 0 for the others).
std::int32_t evaluationOption(const TypeInfosBase* reglages, std::size_t i) {
  if (reglages == nullptr) return i == 0 ? 1 : 0;
  return reglages->OptionsCalculs[i];
}

// The places from the first to the end (excluded) whose word (the forbidden or the refused
// weeks, as mot reads them at a place) holds none of the weeks. The words are read two at a
// time, on a full-width index: a place counts where both halves of what the weeks keep of its
// word are 0, the lane of all ones taken from that lane's count; the last place alone.
template <class FMot>
std::uint32_t evaluationSansSemaines(TMotSemaines semaines, std::uint32_t debut, std::uint32_t fin, FMot&& mot) {
  std::uint32_t n = 0;
  std::size_t p = debut;
#if defined(__SSE2__)
  if (fin > debut + 1) {
    const __m128i e = _mm_set1_epi64x(static_cast<long long>(semaines)), zero = _mm_setzero_si128();
    __m128i comptes = zero;
    for (; p + 2 <= fin; p += 2) {
      const __m128i mots = _mm_set_epi64x(static_cast<long long>(mot(p + 1)), static_cast<long long>(mot(p)));
      const __m128i nuls = _mm_cmpeq_epi32(_mm_and_si128(mots, e), zero);
      comptes = _mm_sub_epi64(comptes, _mm_and_si128(nuls, _mm_shuffle_epi32(nuls, _MM_SHUFFLE(2, 3, 0, 1))));
    }
    n = static_cast<std::uint32_t>(_mm_cvtsi128_si64(_mm_add_epi64(comptes, _mm_unpackhi_epi64(comptes, comptes))));
  }
#endif
  for (; p < fin; ++p) n += (semaines & mot(p)) == 0 ? 1 : 0;
  return n;
}

}  // namespace

void TCaracteristiquesCours::Cumuler(const TCaracteristiquesCours& autre) {
  Ressources += autre.Ressources;
  Voisins = std::max(Voisins, autre.Voisins);
}

// What the answers kept read, beside the answers.
struct TEvaluationCours::TCaracteristiquesGardees {
  // What an answer reads of a course record (Note: read by an answer since the last drop).
  struct TLu {
    bool Note = false, Existe = false;
    std::uint8_t Statut = 0, Parente = 0;
    std::uint32_t Pere = 0, Matiere = 0;
    bool operator==(const TLu&) const = default;
  };
  static TLu De(bool existe, const TCoursMoteur& c) {
    return {true, existe, c.StatutCours, c.Parente, c.CoursPere, c.Matiere};
  }
  // The courses' readings are noted by number up to this bound; an answer reading a course
  // beyond it is not kept.
  static constexpr std::uint32_t Portee = 1u << 22;
  // At most this many answers; the next one drops them all.
  static constexpr std::size_t MaxReponses = 1u << 16;
  bool Noter(std::uint32_t cours, bool existe, const TCoursMoteur& c) {
    if (cours >= Portee) return false;
    if (cours >= Lus.size()) Lus.resize(std::max<std::size_t>(std::size_t{cours} + 1, 2 * Lus.size()));
    Lus[cours] = De(existe, c);
    return true;
  }
  void Oublier() {
    Reponses.clear();
    Lus.clear();
  }

  ISourceCours* Source = nullptr;  // the source they were read from
  TSourceCoursBase* SourceBase = nullptr;
  // The relations, the classes, the class parts, the parts' links and the groups' components.
  std::array<void**, 5> Cellules{};
  TEstampillesTables Tables;
  const void* TableCours = nullptr;
  std::uint64_t EstampilleCours = 0;
  ISourceMatieresMoteur* Matieres = nullptr;
  std::uint64_t GenerationMatieres = 0;
  std::vector<TLu> Lus;  // by course number
  struct TCle {
    std::uint32_t Cours;
    TMotSemaines Semaines;
    bool operator==(const TCle&) const = default;
  };
  struct THachage {
    std::size_t operator()(const TCle& c) const noexcept {
      return std::hash<std::uint64_t>{}(c.Semaines * 0x9E3779B97F4A7C15ull ^ c.Cours);
    }
  };
  std::unordered_map<TCle, TCaracteristiquesCours, THachage> Reponses;
};

TEvaluationCours::TEvaluationCours(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte),
      Numero(numeroBase),
      BaseTravail(contexte.BaseExistante(numeroBase)),
      ReglagesBase(evaluationReglages(BaseTravail)),
      EvaluationBase(ContexteEvaluation(contexte, numeroBase)),
      MoteurBase(ContexteMoteur(contexte, numeroBase)),
      NonPlaceBase(BaseTravail != nullptr ? TCours::NonPlace(BaseTravail) : 0) {
  if (EvaluationBase == nullptr) return;
  const TDimensionsGrille& grille = EvaluationBase->Parametres().Dimensions;
  ValeursSimples = std::make_unique<TValeursPlaces>(EvaluationBase->Etat(), grille);
  ValeursCourantes = ValeursSimples.get();
  // Another kind of source may answer its reads otherwise than from the tables followed.
  ISourceCours& source = EvaluationBase->Source();
  auto* sourceBase = dynamic_cast<TSourceCoursBase*>(&source);
  if (sourceBase != nullptr && typeid(*sourceBase) == typeid(TSourceCoursBase) && sourceBase->Base() != nullptr) {
    Gardees = std::make_unique<TCaracteristiquesGardees>();
    Gardees->Source = &source;
    Gardees->SourceBase = sourceBase;
    TNetBase* b = sourceBase->Base();
    Gardees->Cellules = {b->CelluleTable(GenreRelationCoursRessource.Nom), b->CelluleTable("CLASSE"),
                         b->CelluleTable("PARTIEDECLASSE"), b->CelluleTable("RELATIONPARTIESDECLASSE"),
                         b->CelluleTable("RELATIONGROUPECOMPOSANTE")};
    Gardees->Tables.Suivre(std::span<void** const>(Gardees->Cellules));
  }
}

TEvaluationCours::~TEvaluationCours() = default;

void TEvaluationCours::OublierEvaluation() {
  ValeursCourantes = nullptr;
  ValeursSimples.reset();
  ValeursAssouplies.reset();
  EssaiSimples.reset();
  EssaiAssouplies.reset();
  EvaluationBase = nullptr;
  Gardees.reset();
}

TValeursPlaces& TEvaluationCours::Valeurs() const { return *ValeursCourantes; }

// Softened place values while the violation manager is active, plain ones otherwise.
TValeursPlaces& TEvaluationCours::ValeursDuCalcul() {
  TGestionViolationsBase* gestion = EvaluationBase->GestionViolations();
  if (gestion != nullptr && gestion->EstActif()) {
    if (ValeursAssouplies == nullptr)
      ValeursAssouplies = std::make_unique<TValeursPlacesAssouplies>(
          EvaluationBase->Etat(), EvaluationBase->Parametres().Dimensions, EvaluationBase->Assouplissements(), gestion);
    ValeursCourantes = ValeursAssouplies.get();
  } else {
    ValeursCourantes = ValeursSimples.get();
  }
  return *ValeursCourantes;
}

TValeursPlaces& TEvaluationCours::ValeursEssai(bool assouplies) {
  const TDimensionsGrille& grille = EvaluationBase->Parametres().Dimensions;
  TGestionViolationsBase* gestion = EvaluationBase->GestionViolations();
  if (assouplies && gestion != nullptr) {
    if (EssaiAssouplies == nullptr)
      EssaiAssouplies = std::make_unique<TValeursPlacesAssouplies>(EvaluationBase->Etat(), grille,
                                                                   EvaluationBase->Assouplissements(), gestion);
    return *EssaiAssouplies;
  }
  if (EssaiSimples == nullptr) EssaiSimples = std::make_unique<TValeursPlaces>(EvaluationBase->Etat(), grille);
  return *EssaiSimples;
}

TMotSemaines TEvaluationCours::SemainesDEvaluation(std::uint32_t cours, TMotSemaines semaines) {
  const bool option = MoteurBase.ParametresEvaluation.OptionSemaines;
  return MotDe(TCours::GetSemainesDansDomaine(BaseTravail, cours, DomaineDe(semaines), option, option)) &
         MoteurBase.ParametresEvaluation.SemainesReference;
}

namespace {
std::uint8_t evaluationGenreContrainte(std::span<const TContrainteMatiereMoteur> contraintes, std::uint32_t matiere1,
                                       std::uint32_t matiere2) {
  for (const TContrainteMatiereMoteur& c : contraintes)
    if ((c.Matiere1 == matiere1 && c.Matiere2 == matiere2) || (c.Matiere1 == matiere2 && c.Matiere2 == matiere1))
      return c.Genre;
  return 6;
}
}  // namespace

std::uint8_t TEvaluationCours::ContrainteEntreMatieres(std::uint32_t classe, std::uint32_t matiere1,
                                                       std::uint32_t matiere2) {
  ISourceMatieresMoteur* matieres = EvaluationBase != nullptr ? EvaluationBase->Services().Matieres : nullptr;
  if (matieres == nullptr) return 6;
  return evaluationGenreContrainte(matieres->ContraintesDeClasse(classe), matiere1, matiere2);
}

void TEvaluationCours::AgrandirMarquesVus(std::uint32_t cours) {
  MarquesVus.resize(std::max<std::size_t>(std::size_t{cours} + 1, 2 * MarquesVus.size()), 0);
}

bool TEvaluationCours::GardeesAJour() {
  if (Gardees == nullptr) return false;
  TCaracteristiquesGardees& g = *Gardees;
  if (&EvaluationBase->Source() != g.Source) return false;
  // The relations, the classes and the parts read where their tables hold them (without them,
  // through services that have no stamp).
  for (std::size_t i = 0; i < 3; ++i)
    if (g.Cellules[i] == nullptr || *g.Cellules[i] == nullptr) return false;
  ISourceMatieresMoteur* matieres = EvaluationBase->Services().Matieres;
  std::uint64_t generation = 0;
  if (matieres != nullptr && !matieres->GenerationContraintes(generation)) return false;
  bool garder = g.Tables.AJour();
  if (matieres != g.Matieres || generation != g.GenerationMatieres) {
    g.Matieres = matieres;
    g.GenerationMatieres = generation;
    garder = false;
  }
  void* table = const_cast<void*>(g.SourceBase->TableCours());
  if (table == nullptr) return false;
  const std::uint64_t estampille = TypeQo::EstampilleDe(table);
  if (table != g.TableCours) {
    TypeQo::GarderEcrits(table);
    g.TableCours = table;
    garder = false;
  } else if (estampille != g.EstampilleCours) {
    // Each course written since whose reading an answer noted is read again: placing a course
    // changes none of what the answers read of it.
    std::span<const TEcritQo> ecrits;
    if (!TypeQo::EcritsDepuis(table, g.EstampilleCours, ecrits)) {
      garder = false;
    } else {
      for (const TEcritQo& e : ecrits) {
        if (e.Numero >= g.Lus.size() || !g.Lus[e.Numero].Note) continue;
        TCoursMoteur c;
        const bool existe = g.Source->LireCours(e.Numero, c);
        if (TCaracteristiquesGardees::De(existe, c) != g.Lus[e.Numero]) {
          garder = false;
          break;
        }
      }
    }
  }
  g.EstampilleCours = estampille;
  if (!garder) g.Oublier();
  return true;
}

TCaracteristiquesCours TEvaluationCours::CaracteristiquesCours(std::uint32_t cours, TMotSemaines semaines) {
  if (!GardeesAJour()) return CalculerCaracteristiques(cours, semaines, nullptr);
  auto& reponses = Gardees->Reponses;
  const TCaracteristiquesGardees::TCle cle{cours, semaines};
  if (const auto it = reponses.find(cle); it != reponses.end()) return it->second;
  bool gardable = true;
  const TCaracteristiquesCours resultat = CalculerCaracteristiques(cours, semaines, &gardable);
  if (gardable) {
    if (reponses.size() >= TCaracteristiquesGardees::MaxReponses) Gardees->Oublier();
    reponses.emplace(cle, resultat);
  }
  return resultat;
}

TCaracteristiquesCours TEvaluationCours::CalculerCaracteristiques(std::uint32_t cours, TMotSemaines semaines,
                                                                  bool* gardable) {
  TCaracteristiquesCours resultat;
  ISourceCours& source = EvaluationBase->Source();
  TCaracteristiquesGardees* notes = gardable != nullptr ? Gardees.get() : nullptr;
  const auto noter = [&](std::uint32_t n, bool existe, const TCoursMoteur& lu) {
    if (notes != nullptr && !notes->Noter(n, existe, lu)) *gardable = false;
  };
  TCoursMoteur c;
  const bool existe = source.LireCours(cours, c);
  noter(cours, existe, c);
  if (!existe || c.StatutCours != StatutEnseignement) return resultat;
  for (std::uint32_t numero : source.RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (!source.LireRelation(numero, r) || (r.Domaine & semaines) == 0) continue;
    ++resultat.Ressources;
    if (r.Genre != GenreMoteurClasse && r.Genre != GenreMoteurPartie) continue;
    const std::uint32_t classe = r.Genre == GenreMoteurClasse ? r.Ressource : source.ClasseDePartie(r.Ressource);
    // The class's subject constraints: where none names the course's subject, no related
    // course counts and the class adds no neighbour.
    ISourceMatieresMoteur* matieres = EvaluationBase->Services().Matieres;
    if (matieres == nullptr) continue;
    // The kind between the two subjects is that of the first constraint naming both: among
    // those naming the course's subject, the first whose other subject is the neighbour's, so
    // only those are kept for the walk, with their other subject.
    MatieresVoisines.clear();
    for (const TContrainteMatiereMoteur& k : matieres->ContraintesDeClasse(classe)) {
      if (k.Matiere1 == c.Matiere)
        MatieresVoisines.push_back({k.Matiere2, k.Genre});
      else if (k.Matiere2 == c.Matiere)
        MatieresVoisines.push_back({k.Matiere1, k.Genre});
    }
    if (MatieresVoisines.empty()) continue;
    std::uint32_t voisins = 0;
    if (++MarcheVus == 0) {
      std::fill(MarquesVus.begin(), MarquesVus.end(), 0);
      MarcheVus = 1;
    }
    ParcourirRessourcesLiees(source, r.Genre, r.Ressource, LiensMembres | LiensClasse | LiensGroupes,
                             [&](const TRessourceLiee& l) {
                               if (l.Genre >= NombreGenresMoteur) return false;
                               // The relations with their readings, kept by the source where it keeps them.
                               for (const ISourceCours::TRelationLue& lue :
                                    source.RelationsLuesDeRessource(l.Genre, l.Numero, RelationsLuesVoisins)) {
                                 const TRelationMoteur& v = lue.Relation;
                                 if (!lue.Lue || v.Cours == cours || (v.Domaine & semaines) == 0) continue;
                                 if (DejaVu(v.Cours)) continue;
                                 TCoursMoteur m;
                                 const bool lu = source.LireCours(v.Cours, m);
                                 noter(v.Cours, lu, m);
                                 if (!lu || m.StatutCours != StatutEnseignement || m.Parente == ParentePere)
                                   continue;
                                 if (c.Parente == ParenteFils && m.Parente == ParenteFils && m.CoursPere == c.CoursPere)
                                   continue;
                                 std::uint8_t genre = 6;
                                 for (const TMatiereVoisine& k : MatieresVoisines)
                                   if (k.Matiere == m.Matiere) {
                                     genre = k.Genre;
                                     break;
                                   }
                                 if (genre == 6) continue;
                                 voisins += genre == 2 ? 2 : (genre == 3 ? 0 : 1);
                               }
                               return false;
                             });
    resultat.Voisins = std::max(resultat.Voisins, voisins);
  }
  return resultat;
}

void TEvaluationCours::PreparerFenetresMidi() {
  TParametresEvaluationCours& p = MoteurBase.ParametresEvaluation;
  const TParametresGrilleMoteur& grille = EvaluationBase->Parametres();
  std::uint32_t debut = grille.FinMatin, fin = grille.DebutApresMidi;
  // The mid-day break of a managed half-board; the grid's otherwise.
  if (IParametresDemiPensionMoteur* dp = MoteurBase.DemiPension; dp != nullptr && dp->Geree()) {
    debut = dp->DebutPauseMeridienne();
    fin = dp->FinPauseMeridienne();
  }
  p.DebutMidi.fill(debut);
  p.FinMidi.fill(fin);
}

namespace {
// The distance from midday of a course of the duration starting at that step of its day, with
// the day's midday start; the step itself when courses are not placed around midday.
std::uint32_t evaluationDistanceMidiPas(std::uint32_t pas, std::uint32_t duree, bool autourDeMidi, std::uint32_t midi) {
  if (!autourDeMidi) return pas;
  const std::uint32_t fin = pas + duree;
  if (fin <= midi) return midi - fin;
  if (pas >= midi) return pas - midi;
  return midi - pas;
}
// The same at the place, on a grid of that many steps a day (at least 1), with the days' midday
// starts.
std::uint32_t evaluationDistanceMidi(std::uint32_t place, std::uint32_t duree, std::uint32_t pasParJour,
                                     bool autourDeMidi, const std::array<std::uint32_t, 7>& debutsMidi) {
  return evaluationDistanceMidiPas(place % pasParJour, duree, autourDeMidi,
                                   debutsMidi[std::min<std::uint32_t>(6, place / pasParJour)]);
}
}  // namespace

std::uint32_t TEvaluationCours::DistanceMidi(std::uint32_t place, std::uint32_t duree) const {
  return evaluationDistanceMidi(place, duree,
                                std::max<std::uint32_t>(1, EvaluationBase->Parametres().Dimensions.PlacesParJour),
                                MoteurBase.PlacerAutourDeMidi, MoteurBase.ParametresEvaluation.DebutMidi);
}

std::uint32_t TEvaluationCours::CompterPlacesAutorisees(std::uint32_t joursAEcarter, TMotSemaines semaines,
                                                         std::uint32_t* total) {
  const TDimensionsGrille& grille = EvaluationBase->Parametres().Dimensions;
  std::array<std::uint32_t, MaxJoursGrille> parJour{};
  std::uint32_t t = 0;
  const std::uint32_t jours = std::min<std::uint32_t>(MaxJoursGrille, grille.NombreJours);
  // A day's places are those of the grid from its first one on, at most a day's steps: each is
  // counted where none of the weeks is forbidden at it, the day's words read in a row.
  if (semaines != 0) {
    const TValeursPlaces& valeurs = *ValeursCourantes;
    const std::uint32_t pasParJour = grille.PlacesParJour, places = grille.NombrePlaces;
    std::uint32_t debut = 0;
    for (std::uint32_t j = 0; j < jours && debut < places; ++j, debut += pasParJour) {
      const std::uint32_t fin = debut + std::min(pasParJour, places - debut);
      const std::uint32_t n = evaluationSansSemaines(semaines, debut, fin, [&](std::size_t p) {
        return valeurs.SemainesInterdites(static_cast<std::uint32_t>(p));
      });
      parJour[j] = n;
      t += n;
    }
  }
  if (total != nullptr) *total = t;
  std::uint32_t reste = t;
  for (std::uint32_t n = 0; n < joursAEcarter && n < jours; ++n) {
    const auto plus = std::max_element(parJour.begin(), parJour.begin() + jours);
    reste -= *plus;
    *plus = 0;
  }
  return reste;
}

void TEvaluationCours::EvaluerPlacesCours(std::uint32_t cours, std::uint8_t mode, std::uint8_t option,
                                          TypeDiagnostics ignores, TMotSemaines semaines, bool sansDispositionVolatile,
                                          TypeEvaluationCours& resultat) {
  // 1. An empty result for what cannot be valued.
  resultat = {};
  resultat.Place = NonPlaceBase;
  TypeCours c;
  if (EvaluationBase == nullptr || !TCours::Lire(BaseTravail, cours, c) || c.Duree == 0 ||
      c.StatutCours != SC_EnseignementNormal)
    return;
  const TParametresGrilleMoteur& grille = EvaluationBase->Parametres();
  const TDimensionsGrille& dimensions = grille.Dimensions;
  const std::uint32_t pasParJour = std::max<std::uint32_t>(1, dimensions.PlacesParJour);
  TParametresEvaluationCours& parametres = MoteurBase.ParametresEvaluation;
  ISourceCours& source = EvaluationBase->Source();

  // 2-3. The weeks and the characteristics (a father: the sum over its children). The count
  // alone reads only which places are refused: the characteristics (the score's and the
  // allowed places' terms) and the resource evaluation's costs, which refuse nothing, are left
  // out of it.
  const bool compteSeul = mode == EvaluationNombrePlaces;
  PreparerFenetresMidi();
  const TMotSemaines w = SemainesDEvaluation(cours, semaines);
  TCaracteristiquesCours car;
  if (!compteSeul) {
    if (c.Parente == PC_CoursPere) {
      for (std::uint32_t fils : source.CoursFils(cours)) car.Cumuler(CaracteristiquesCours(fils, w));
    } else {
      car = CaracteristiquesCours(cours, w);
    }
    // 4. The bounds per resource and the days left out.
    if (car.Ressources == 0) {
      parametres.BorneInferieure = evaluationMoinsInfini;
      parametres.BorneSuperieure = evaluationPlusInfini;
    } else {
      parametres.BorneInferieure = evaluationMoinsInfini / static_cast<std::int32_t>(car.Ressources);
      parametres.BorneSuperieure = evaluationPlusInfini / static_cast<std::int32_t>(car.Ressources);
    }
    parametres.JoursAEcarter = car.Voisins == 0 ? 0 : car.Voisins - 1;
  }

  // 5. The place values.
  TValeursPlaces& valeurs = ValeursDuCalcul();
  if (c.Parente == PC_CoursPere && c.CoursFilsVolatiles != 0 && !sansDispositionVolatile)
    (void)CalculerMeilleuresDispositions(*this, cours, w, option, valeurs, ignores);
  else if (compteSeul)
    EvaluationBase->JeuAnnuel().RemplirRefusPlaces(cours, w, option, ignores, valeurs);
  else
    EvaluationBase->JeuAnnuel().RemplirValeursPlaces(cours, w, option, false, ignores, valeurs);

  // 6-7. The best week set and its part of each week kind.
  const bool chaqueSemaine = c.Periode == PS_SemaineAB;
  const TMotSemaines u = valeurs.MeilleurDomaine(w, !chaqueSemaine, grille.Frequences, c.Fractionnable != 0);
  std::array<TMotSemaines, 3> parPeriode{u & grille.Frequences[1], u & grille.Frequences[2], u & grille.Frequences[0]};
  if ((parPeriode[0] == 0 && (w & grille.Frequences[1]) != 0) ||
      (parPeriode[1] == 0 && (w & grille.Frequences[2]) != 0))
    parPeriode[2] = 0;

  // 8-9. Every place of the grid for each week kind tried.
  TCandidatPlace meilleur, second;
  meilleur.Place = second.Place = NonPlaceBase;
  std::uint32_t libres = 0;
  // The distance from midday as DistanceMidi measures it, with what it reads for every place
  // (the steps a day, the option, the days' midday starts, the duration) read once.
  const bool autourDeMidi = MoteurBase.PlacerAutourDeMidi;
  const std::array<std::uint32_t, 7> debutsMidi = parametres.DebutMidi;
  const std::uint32_t duree = c.Duree;
  const auto essayer = [&](std::uint8_t periode) {
    const TMotSemaines s = parPeriode[periode];
    if (s == 0) return;
    if (compteSeul) {
      // The places without refusal on the weeks, the grid's refused weeks read in a row.
      libres += evaluationSansSemaines(
          s, 0, dimensions.NombrePlaces,
          [&](std::size_t p) { return valeurs.SemainesRefusees(static_cast<std::uint32_t>(p)); });
      return;
    }
    // The minimum of a place's values on the weeks is at most its value on their first week,
    // which the minimum reads first (a frozen first week answered as it is): a place of the
    // second best's softening whose first week is already below the second best loses to it
    // whatever its minimum. Without a week of the year's word the minimum is the maximal value,
    // read then from a single cell of that value for every place.
    const TMotSemaines semainesAnnee = s & MotAnnee;
    const bool avecSemaine = semainesAnnee != 0 && dimensions.NombrePlaces != 0;
    static constexpr std::int32_t sansSemaine = ValeurMaximale;
    const std::int32_t* const premiere =
        avecSemaine ? valeurs.Ligne(0) + (std::countr_zero(semainesAnnee) - 1) : &sansSemaine;
    const std::size_t pasPremiere = avecSemaine ? 52 : 0;
    // The places are walked in order: the day of the place measured and its first place follow
    // it, day after day, in place of a division per place (the step of the day is the place less
    // that first place), with the day's midday start.
    std::uint32_t jour = 0, debutJour = 0, midiJour = debutsMidi[0];
    const auto pasDuJour = [&](std::uint32_t p) {
      if (p - debutJour >= pasParJour) {
        do {
          debutJour += pasParJour;
          ++jour;
        } while (p - debutJour >= pasParJour);
        midiJour = debutsMidi[std::min<std::uint32_t>(6, jour)];
      }
      return p - debutJour;
    };
    const auto distanceMidi = [&](std::uint32_t pas) {
      return evaluationDistanceMidiPas(pas, duree, autourDeMidi, midiJour);
    };
    for (std::uint32_t p = 0; p < dimensions.NombrePlaces; ++p) {
      // A refused place is passed over before its value is read.
      const bool sansRefus = valeurs.EstSansRefusSurSemaines(s, p);
      if (!sansRefus && !valeurs.EstLibreSurSemaines(s, p)) continue;
      if (sansRefus) ++libres;
      // The distance from midday parts only places of the same softening and value: a place
      // that loses to the second best without it is passed over before it is measured, and
      // one that loses whatever its value (softened where the second best is not, or below it
      // on the first week) before its minimum is read.
      const bool assoupli = !sansRefus;
      const bool commeSecond = assoupli == second.Assoupli;
      if (!commeSecond ? assoupli : premiere[p * pasPremiere] < second.Valeur) continue;
      // A place of the second best's softening level with it on the first week is measured
      // first: taken at that value, the most its minimum may be, it is ranked against the
      // second best, and one that does not beat it there (the nearer or earlier second best
      // winning the tie) loses at any value up to it, before its minimum is read.
      const bool mesuree = commeSecond && premiere[p * pasPremiere] == second.Valeur;
      const std::uint32_t pas = mesuree ? pasDuJour(p) : 0;
      const std::uint32_t distance = mesuree ? distanceMidi(pas) : 0;
      // Of the second best's softening and value, the place beats it only nearer midday, or as
      // near at an earlier step of the day.
      if (mesuree && !(distance < second.Distance ||
                       (distance == second.Distance && pas < second.Place % pasParJour)))
        continue;
      const std::int32_t valeur = valeurs.MinimumSurSemaines(s, p);
      if (commeSecond && valeur < second.Valeur) continue;
      evaluationRetenir({p, periode, valeur, mesuree ? distance : distanceMidi(pasDuJour(p)), assoupli}, meilleur,
                        second, pasParJour);
    }
  };
  if (chaqueSemaine) {
    essayer(PS_SemaineAB);
  } else {
    essayer(PS_SemaineA);
    essayer(PS_SemaineB);
  }
  // 10. The count alone.
  if (compteSeul) {
    resultat.NombrePlaces = libres;
    return;
  }

  // 11. A placed course's own place, when it is not the best.
  const bool place = c.Etat >= EC_Impose && c.Etat <= EC_Pose;
  std::uint32_t placeCours = c.Place;
  if (c.Parente == PC_CoursFils) placeCours = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(NonPlaceBase, std::uint64_t{c.Place} + TCours::GetPlace(BaseTravail, c.CoursPere)));
  const bool propreValable = place && placeCours < dimensions.NombrePlaces && c.Periode <= PS_SemaineAB;
  TCandidatPlace propre;
  if (propreValable) {
    const TMotSemaines s = parPeriode[c.Periode];
    propre = {placeCours, c.Periode, s != 0 ? valeurs.MinimumSurSemaines(s, placeCours) : evaluationMoinsInfini,
              DistanceMidi(placeCours, c.Duree), !(s != 0 && valeurs.EstSansRefusSurSemaines(s, placeCours))};
  }
  const bool ailleurs = propreValable && (placeCours != meilleur.Place || c.Periode != meilleur.Periode);
  if (ailleurs && !evaluationMeilleur(meilleur, propre, pasParJour)) {
    second = meilleur;
    meilleur = propre;
  }
  // 12. The best place and its weeks.
  resultat.Place = meilleur.Place;
  resultat.Periode = meilleur.Periode;
  resultat.NombrePlaces = libres;
  resultat.Semaines = meilleur.Place < dimensions.NombrePlaces ? u : w;
  // 13. The allowed places, less those of the days left out.
  std::uint32_t total = 0;
  const std::uint32_t reste = CompterPlacesAutorisees(parametres.JoursAEcarter, parPeriode[2], &total);
  parametres.JoursAEcarter = 0;
  // 14. Better elsewhere.
  resultat.Deplace = (c.Etat == EC_ToujoursPose || c.Etat == EC_Pose) && meilleur.Place != placeCours;
  // 15. Valued from where the course stands.
  if (propreValable && (placeCours != meilleur.Place || c.Periode != meilleur.Periode)) {
    second = meilleur;
    meilleur = propre;
  }
  // 16. The score.
  std::int32_t note = 0;
  if (second.Place < dimensions.NombrePlaces && !second.Assoupli) {
    note = evaluationAjouter(second.Valeur, meilleur.Valeur == evaluationMoinsInfini ? evaluationPlusInfini
                                                                                       : -meilleur.Valeur);
  } else {
    const std::uint32_t pasParHeure = std::max<std::uint32_t>(1, dimensions.FacteursPas[1]);
    const auto demiHeures = static_cast<std::int32_t>(std::min<std::uint32_t>(2 * c.Duree / pasParHeure, 1u << 30));
    const std::int32_t base = evaluationAjouter(TMethodesMathematique::MultiplierSature(31, demiHeures),
                                                static_cast<std::int32_t>(std::min<std::uint32_t>(car.Ressources, 1u << 30)));
    note = TMethodesMathematique::MultiplierSature(-10, base);
  }
  note = TMethodesMathematique::MultiplierSature(evaluationOption(ReglagesBase, 0), note);
  note = evaluationAjouter(note, TMethodesMathematique::MultiplierSature(
                                     10, TMethodesMathematique::MultiplierSature(static_cast<std::int32_t>(reste),
                                                                                 static_cast<std::int32_t>(total))));
  if (evaluationOption(ReglagesBase, 10) < 0 && !chaqueSemaine) note = evaluationAjouter(note, -800);
  resultat.Note = note;
}

void TEvaluationCours::EvaluerCoursAvecRecherche(std::uint32_t cours, TMotSemaines semaines,
                                                 TypeEvaluationCours& resultat) {
  EvaluerPlacesCours(cours, EvaluationComplete, 0, {}, semaines, false, resultat);
}

std::uint32_t TEvaluationCours::CalculerNombrePlacesCours(std::uint32_t cours) {
  TypeCours c;
  if (EvaluationBase == nullptr || !TCours::Lire(BaseTravail, cours, c) || c.StatutCours != SC_EnseignementNormal)
    return 0;
  const TMotSemaines annee = MotDe(TCours::GetSemainesDeLAnnee(BaseTravail, cours));
  TypeEvaluationCours r;
  EvaluerPlacesCours(cours, EvaluationNombrePlaces, 0, {}, annee & MoteurBase.ParametresEvaluation.SemainesReference,
                     false, r);
  return r.NombrePlaces;
}

std::uint32_t TEvaluationCours::NombrePlacesCours(std::uint32_t cours) {
  std::uint32_t n = 0;
  if (MoteurBase.NombresPlaces.Lire(cours, n)) return n;
  n = CalculerNombrePlacesCours(cours);
  MoteurBase.NombresPlaces.Memoriser(cours, n);
  return n;
}

TEvaluationCours& EvaluationCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur& moteur = ContexteMoteur(contexte, numeroBase);
  if (moteur.Evaluateur == nullptr || moteur.Evaluateur->Evaluation() != ContexteEvaluation(contexte, numeroBase) ||
      moteur.Evaluateur->Base() != contexte.BaseExistante(numeroBase)) {
    moteur.Evaluateur = std::make_shared<TEvaluationCours>(contexte, numeroBase);
    if (TContexteEvaluation* evaluation = moteur.Evaluateur->Evaluation()) evaluation->InscrireDependant(moteur.Evaluateur);
  }
  return *moteur.Evaluateur;
}

}  // namespace brevanor
