#include "engine/search/RechercheMeilleurePlace.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolations.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/DispositionsFils.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/RechercheComplices.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"

namespace brevanor {

void InclureCours(std::vector<std::uint32_t>& ensemble, std::uint32_t cours) {
  const auto p = std::lower_bound(ensemble.begin(), ensemble.end(), cours);
  if (p == ensemble.end() || *p != cours) ensemble.insert(p, cours);
}

void ExclureCours(std::vector<std::uint32_t>& ensemble, std::uint32_t cours) {
  const auto p = std::lower_bound(ensemble.begin(), ensemble.end(), cours);
  if (p != ensemble.end() && *p == cours) ensemble.erase(p);
}

bool ContientCours(std::span<const std::uint32_t> ensemble, std::uint32_t cours) {
  return std::binary_search(ensemble.begin(), ensemble.end(), cours);
}

namespace {
// u := a ∪ b, both ascending, into u's storage.
void rechercheUnion(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                    std::vector<std::uint32_t>& u) {
  u.clear();
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
}

// Highest (value, key) first. An object of a type of its own, not a function's address: each
// sort is made for it and compares inline, with the same comparisons in the same order.
struct TRechercheAvant {
  bool operator()(const TCandidatRecherche& a, const TCandidatRecherche& b) const {
    if (a.Valeur != b.Valeur) return a.Valeur > b.Valeur;
    return a.Cle > b.Cle;
  }
};
constexpr TRechercheAvant rechercheAvant{};
}  // namespace

TNiveauRecherche::TNiveauRecherche() = default;
TNiveauRecherche::~TNiveauRecherche() = default;

TNiveauRecherche& TBrouillonsRecherche::Niveau(std::size_t n) {
  while (Niveaux.size() <= n) Niveaux.push_back(std::make_unique<TNiveauRecherche>());
  return *Niveaux[n];
}

void TBrouillonsRecherche::OublierEvaluation() {
  for (const std::unique_ptr<TNiveauRecherche>& niveau : Niveaux) {
    niveau->Valeurs.reset();
    niveau->ValeursPlace.reset();
    niveau->ValeursAssouplies = false;
  }
}

TBrouillonsRecherche& BrouillonsRecherche(TContexteMoteur& moteur) {
  if (moteur.Recherche == nullptr) moteur.Recherche = std::make_shared<TBrouillonsRecherche>();
  return *moteur.Recherche;
}

// One attempt's nested transaction: rolled back when the scope is left without a commit
// (an interruption or an exception passing), so every open level unwinds.
class TRechercheMeilleurePlace::TEssai {
 public:
  TEssai(TRechercheMeilleurePlace& recherche) : Recherche(recherche) { Debuter(); }
  ~TEssai() { Annuler(); }
  TEssai(const TEssai&) = delete;
  TEssai& operator=(const TEssai&) = delete;

  // Rolls back what the attempt did and begins a fresh transaction.
  void AnnulerEtRecommencer() {
    Annuler();
    ++Recherche.Annulations;
    Debuter();
  }
  void Terminer(bool valider) {
    if (!valider) {
      Annuler();
      return;
    }
    if (TNetTransaction* t = std::exchange(Transaction, nullptr))
      if (TErreur* erreur = t->Valider()) erreur->Free();
  }

 private:
  void Debuter() {
    if (Recherche.Base == nullptr) return;
    Transaction = Recherche.Base->DebuterEssai(false);
    ++Recherche.Transactions;
  }
  void Annuler() {
    if (TNetTransaction* t = std::exchange(Transaction, nullptr)) t->Annuler();
  }
  TRechercheMeilleurePlace& Recherche;
  TNetTransaction* Transaction = nullptr;
};

TRechercheMeilleurePlace::TRechercheMeilleurePlace(TContexteApplication& contexte, std::int32_t numeroBase,
                                                   IInterruptible* interruption, TMotSemaines semaines,
                                                   std::uint8_t strategie)
    : Semaines(semaines),
      Strategie(strategie),
      Interruption(interruption),
      Contexte(contexte),
      Numero(numeroBase),
      Base(dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase))),
      Moteur(ContexteMoteur(contexte, numeroBase)),
      Evaluation(EvaluationCours(contexte, numeroBase)),
      Facade(*TEmploiDuTemps::Instance(contexte, numeroBase)),
      Brouillons(BrouillonsRecherche(Moteur)) {}

void TRechercheMeilleurePlace::SuivreTables() {
  TablesLues = true;
  if (Base == nullptr) return;
  std::vector<void**> cellules;
  TablesSuivies = true;
  for (std::int32_t i = 0; i < Base->NombreTables() && TablesSuivies; ++i) {
    const auto* table = dynamic_cast<const TNetQo*>(Base->Table(i));
    void** c = table != nullptr ? table->CelluleCurseur() : nullptr;
    if (c == nullptr) TablesSuivies = false;
    cellules.push_back(c);
  }
  if (TablesSuivies) Tables.Suivre(cellules);
}

TRechercheMeilleurePlace::~TRechercheMeilleurePlace() = default;

TCompteursRecherche TRechercheMeilleurePlace::Compteurs() const {
  TCompteursRecherche c;
  c.Places = Tentatives;
  c.Combinaisons = Combinaisons;
  c.Transactions = Transactions;
  c.Appels = Appels;
  c.Profondeur = ProfondeurAtteinte;
  c.Imbrication = ImbricationMax;
  c.Candidat = CandidatProfondeur1;
  c.Candidats = CandidatsProfondeur1;
  return c;
}

std::int32_t TRechercheMeilleurePlace::BudgetDeplacements(std::int32_t profondeur, std::size_t nombre) const {
  std::int32_t b = 0;
  const std::size_t colonne = static_cast<std::size_t>(std::clamp(profondeur, 1, 4) - 1);
  switch (Strategie) {
    case 6: b = std::array{6, 3, 3, 2}[colonne]; break;
    case 7: b = std::array{4, 2, 1, 1}[colonne]; break;
    case 8: b = std::array{5, 1, 1, 1}[colonne]; break;
    case 9: b = std::array{4, 0, 0, 0}[colonne]; break;
    case 10: b = 0; break;
    case 13: {
      const std::int64_t reste = std::int64_t{DeplacementsMax} - static_cast<std::int64_t>(nombre);
      b = reste > 0 ? static_cast<std::int32_t>(std::min<std::int64_t>(reste, 2147483647)) : 0;
      break;
    }
    default: b = std::array{3, 1, 1, 1}[colonne]; break;
  }
  if (profondeur <= 1 && (Options & ORP_UnDePlusProfondeur1) != 0) ++b;
  if (profondeur >= 2 && (Options & ORP_UnDePlusAuDela) != 0) ++b;
  if (profondeur <= 1 && (Options & ORP_CinqSansPenalite) != 0) b = 5;
  if (profondeur == ProfondeurMax) b = 0;
  return b;
}

bool TRechercheMeilleurePlace::FusionnerDeplaces(std::int32_t profondeur, std::size_t reste,
                                                 std::size_t deplaces) const {
  switch (Strategie) {
    case 4:
    case 5:
    case 13: return true;
    case 8:
    case 14: return false;
    default: return reste != 0 && deplaces == 1 && profondeur < 3;
  }
}

TypeDiagnostics TRechercheMeilleurePlace::CausesToleresPour(std::int32_t profondeur) const {
  TypeDiagnostics t = Moteur.CausesTolerees;
  if (Strategie == 6 && profondeur == 1) t = t | CausesToleresALaMain;
  return t;
}

TypeCoursDepose TRechercheMeilleurePlace::InitialiserCoursDepose(std::uint32_t cours, std::int32_t profondeur) const {
  TypeCoursDepose e;
  e.Profondeur = profondeur;
  e.Cours = cours;
  const TypeCours* lu = CoursLu(cours);
  if (lu == nullptr) return e;
  const TypeCours& c = *lu;
  e.CoursPere = c.Parente == PC_CoursFils ? c.CoursPere : 0;
  e.Place = static_cast<std::int32_t>(c.Place);
  e.Duree = static_cast<std::int32_t>(c.Duree);
  e.Etat = c.Etat;
  e.Periode = c.Periode;
  e.ToujoursPose = c.Etat == EC_ToujoursPose;
  e.Budget = -1;
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  const std::size_t relations = evaluation != nullptr ? evaluation->Source().RelationsDuCours(cours).size() : 0;
  e.Poids = static_cast<std::int32_t>(std::min<std::uint64_t>(std::uint64_t{c.Duree} * relations, 2147483647));
  return e;
}

TMotSemaines TRechercheMeilleurePlace::SemainesDuCoursDepose(std::uint32_t cours, TMotSemaines semaines) const {
  const TypeCours* lu = CoursLu(cours);
  if (lu == nullptr) return 0;
  const TypeCours& c = *lu;
  const TMotSemaines periode = Moteur.ParametresEvaluation.SemainesReference;
  if (c.Fractionnable != 0)
    return MotDe(TCours::SemainesDansDomaineDe(Base, c, DomaineDe(semaines & periode), false, true)) & periode;
  const TMotSemaines demandees = LimiterALaPeriode ? periode & Semaines : periode;
  return MotDe(TCours::SemainesDansDomaineDe(Base, c, DomaineDe(demandees), !LimiterALaPeriode, true)) & periode;
}

bool TRechercheMeilleurePlace::DeposerCoursGenants(std::span<const std::uint32_t> cours, std::int32_t profondeur,
                                                   TMotSemaines semaines, TypeListeCoursDeposes& liste) {
  liste.clear();
  for (std::uint32_t c : cours) {
    TypeCoursDepose e = InitialiserCoursDepose(c, profondeur);
    e.Semaines = SemainesDuCoursDepose(c, semaines);
    if (e.Semaines == 0) return false;
    liste.push_back(e);
  }
  for (const TypeCoursDepose& e : liste)
    if (DeposerUnCours(Facade, e.Cours, DomaineDe(e.Semaines), 1) != 0) return false;
  return true;
}

bool TRechercheMeilleurePlace::DeposerPourRecherche(std::uint32_t cours, TMotSemaines semaines,
                                                    TypeCoursDepose& entree) {
  TNiveauRecherche& n = Brouillons.Niveau(Appel);
  n.Lus.assign(1, cours);
  const bool ok = DeposerCoursGenants(n.Lus, 1, semaines, n.Deposes);
  if (!n.Deposes.empty()) entree = n.Deposes.front();
  return ok;
}

void TRechercheMeilleurePlace::TrierCoursDeposes(std::span<const TypeCoursDepose> reste,
                                                 std::span<const TypeCoursDepose> deplaces, TMotSemaines semaines,
                                                 bool fusionner, bool evaluer, TypeListeCoursDeposes& reste2,
                                                 TypeListeCoursDeposes& deplaces2) {
  reste2.assign(reste.begin(), reste.end());
  deplaces2.assign(deplaces.begin(), deplaces.end());
  RefusTries = {};
  if (evaluer && deplaces2.size() >= 2) {
    for (TypeCoursDepose& e : deplaces2) {
      TypeEvaluationCours r;
      Evaluation.EvaluerPlacesCours(e.Cours, EvaluationNombrePlaces, 0, {}, semaines, false, r);
      e.Poids = -static_cast<std::int32_t>(std::min<std::uint32_t>(r.NombrePlaces, 2147483647u));
    }
    // The count of the last entry read the course's refusals alone (without tolerated causes,
    // on its weeks of evaluation), left in the evaluator's values: a course of a duration and
    // of normal status, not a father arranging its children.
    const std::uint32_t dernier = deplaces2.back().Cours;
    const TypeCours* c = CoursLu(dernier);
    if (!TablesLues) SuivreTables();
    if (TablesSuivies && Evaluation.Evaluation() != nullptr && c != nullptr && c->Duree != 0 && c->StatutCours == SC_EnseignementNormal &&
        !(c->Parente == PC_CoursPere && c->CoursFilsVolatiles != 0)) {
      const TMotSemaines w = Evaluation.SemainesDEvaluation(dernier, semaines);
      RefusTries = {dernier, w, &Evaluation.Valeurs(),
                    Evaluation.Evaluation()->JeuAnnuel().ContexteCours().NumeroEvaluation};
      Tables.Reprendre();
    }
  }
  // The sort by exchange: entry j before entry i swaps them.
  const auto avant = [](const TypeCoursDepose& a, const TypeCoursDepose& b) {
    if (a.Profondeur != b.Profondeur) return a.Profondeur < b.Profondeur;
    return a.Poids < b.Poids;
  };
  for (std::size_t i = 0; i < deplaces2.size(); ++i)
    for (std::size_t j = i + 1; j < deplaces2.size(); ++j)
      if (avant(deplaces2[j], deplaces2[i])) std::swap(deplaces2[i], deplaces2[j]);
  if (fusionner) {
    reste2.insert(reste2.end(), deplaces2.begin(), deplaces2.end());
    deplaces2.clear();
  }
}

TypePlaceCandidate TRechercheMeilleurePlace::DecoderCle(std::int32_t cle, std::uint8_t masque) {
  TypePlaceCandidate c;
  if (cle > 0) {
    c.Place = cle - 1;
    c.Periode = masque == 4 ? PS_SemaineAB : PS_SemaineA;
  } else {
    c.Place = -cle - 1;
    c.Periode = PS_SemaineB;
  }
  return c;
}

TMotSemaines TRechercheMeilleurePlace::SemainesDePeriode(TMotSemaines semaines, std::uint8_t periode) const {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  if (evaluation == nullptr) return semaines;
  const auto& f = evaluation->Parametres().Frequences;
  return semaines & (periode == PS_SemaineA ? f[1] : periode == PS_SemaineB ? f[2] : f[0]);
}

void TRechercheMeilleurePlace::ListerPlacesCandidates(const TValeursPlaces& valeurs, TMotSemaines semaines,
                                                      const TypeCoursDepose& entree,
                                                      std::span<const std::uint32_t> nePasDeplacer,
                                                      const TParametresCandidats& parametres,
                                                      TNiveauRecherche& niveau) {
  const bool deplacementsSeuls = parametres.DeplacementsSeuls;
  if (!deplacementsSeuls) niveau.Libres.clear();
  niveau.AvecDeplacements.clear();
  std::size_t a1 = 0, b1 = 0;
  // A1 and B1 at the front, A2 and B2 at the back: each half sorted after the scan.
  auto& libres = niveau.Libres;
  auto& avec = niveau.AvecDeplacements;
  const TypeDiagnostics retirees = parametres.Tolerees | TypeDiagnostics::De({0, 1, 2});
  // Of a place's causes, the listing asks only whether one excludes the place and, for a place
  // not free, whether a softening may cover one: only those causes are read.
  const TypeDiagnostics dures = CausesDuresRecherche - retirees;
  const TypeDiagnostics souples = CausesAssouplissablesRecherche - retirees;
  const bool libresSeules = parametres.LibresSeules;
  const std::uint32_t places = valeurs.NombrePlaces();
  // The base and the courses not to be displaced do not change while the candidates are
  // listed: whether a course in the way keeps a place from being listed (not to be displaced,
  // or imposed) is found once, however many places it stands in, and a course met again is
  // answered by its mark at its number. The marks of an earlier listing are cleared first, a
  // course at a number beyond the table's reach found at each meeting.
  auto& marques = niveau.Bloquants;
  for (const std::uint32_t cours : niveau.BloquantsMarques) marques[cours] = 0;
  niveau.BloquantsMarques.clear();
  // Whether a course is imposed is read in its record where the course table holds it, as
  // EstImpose reads it: the table, which the listing does not change, found at the first ask.
  bool tableTrouvee = false;
  const void* tableCours = nullptr;
  const auto impose = [&](std::uint32_t cours) {
    if (!tableTrouvee) {
      tableTrouvee = true;
      TNetGenre* t = Base != nullptr ? TCours::Table(Base) : nullptr;
      tableCours = t != nullptr ? t->Curseur() : nullptr;
    }
    if (tableCours == nullptr || cours == 0) return false;
    const auto* c = static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(tableCours, cours));
    return c != nullptr && c->Etat == EC_Impose;
  };
  const auto bloquant = [&](std::uint32_t cours) {
    if (cours >= TNiveauRecherche::BloquantsPortee) return ContientCours(nePasDeplacer, cours) || impose(cours);
    if (cours >= marques.size()) marques.resize(std::size_t{cours} + 1, 0);
    std::uint8_t& marque = marques[cours];
    if (marque == 0) {
      marque = ContientCours(nePasDeplacer, cours) || impose(cours) ? 2 : 1;
      niveau.BloquantsMarques.push_back(cours);
    }
    return marque == 2;
  };
  for (std::uint8_t periode = 0; periode < 3; ++periode) {
    if ((parametres.MasquePeriodes >> periode & 1) == 0) continue;
    const TMotSemaines w = SemainesDePeriode(semaines, periode);
    if (w == 0 || places == 0) continue;
    const std::uint32_t derniere = std::min(parametres.DernierePlace, places - 1);
    for (std::uint32_t p = parametres.PremierePlace; p <= derniere; ++p) {
      // Free places only: a run of places forbidden on some week of the kind is walked
      // through reading their two week sets alone.
      if (libresSeules) {
        while (p <= derniere && !valeurs.EstSansRefusSurSemaines(w, p) && !valeurs.EstLibreSurSemaines(w, p)) ++p;
        if (p > derniere) break;
      }
      if (static_cast<std::int32_t>(p) == entree.Place && periode == entree.Periode) continue;
      const bool sansRefus = valeurs.EstSansRefusSurSemaines(w, p);
      const bool libre = sansRefus || valeurs.EstLibreSurSemaines(w, p);
      // A place neither free nor listed with displacements is left before its causes are read,
      // and so is a free one listed before.
      if (!libre && libresSeules) continue;
      if (libre && deplacementsSeuls) continue;
      const TypeDiagnostics causes = valeurs.CausesSurSemaines(p, w, libre ? dures : dures | souples);
      if (causes.Rencontre(dures)) continue;
      const std::int32_t cle = periode == PS_SemaineB ? -static_cast<std::int32_t>(p + 1) : static_cast<std::int32_t>(p + 1);
      // The value of a place is read only for a place listed.
      if (sansRefus) {
        libres.insert(libres.begin() + static_cast<std::ptrdiff_t>(a1++), {valeurs.MinimumSurSemaines(w, p), cle});
        continue;
      }
      if (libre) {
        libres.push_back({valeurs.MinimumSurSemaines(w, p), cle});
        continue;
      }
      const bool souple = causes.Rencontre(souples);
      if (souple && !parametres.AssouplissementsPermis) continue;
      // A course stands once in a place's list of courses in the way (a second note gives it
      // more weeks): they are counted, not gathered.
      std::size_t directs = 0;
      bool bloque = false;
      for (const TGenantsPlaces::TGenant& g : valeurs.Genants().DeLaPlace(p)) {
        if ((g.Semaines & w) == 0) continue;
        if (bloquant(g.Cours)) {
          bloque = true;
          break;
        }
        ++directs;
      }
      if (bloque) continue;
      std::size_t indirects = 0;
      for (const TGenantsPlaces::TGenant& g : valeurs.GenantsCollectifs().DeLaPlace(p))
        if ((g.Semaines & w) != 0) ++indirects;
      std::int32_t valeur = valeurs.MinimumSurSemaines(w, p);
      if (!parametres.SansPenalite) {
        const std::int64_t penalite = 10000 * static_cast<std::int64_t>(directs + indirects);
        valeur = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{valeur} - penalite, ValeurMinimale));
      }
      if (indirects != 0 || souple)
        avec.push_back({valeur, cle});
      else
        avec.insert(avec.begin() + static_cast<std::ptrdiff_t>(b1++), {valeur, cle});
    }
  }
  if (!deplacementsSeuls) {
    std::sort(libres.begin(), libres.begin() + static_cast<std::ptrdiff_t>(a1), rechercheAvant);
    std::sort(libres.begin() + static_cast<std::ptrdiff_t>(a1), libres.end(), rechercheAvant);
  }
  std::sort(avec.begin(), avec.begin() + static_cast<std::ptrdiff_t>(b1), rechercheAvant);
  std::sort(avec.begin() + static_cast<std::ptrdiff_t>(b1), avec.end(), rechercheAvant);
}

// A few fields of a course are read where the course table holds its record, as TCours::Lire
// would copy them (no copy of the whole record for a question of one field); nil for no base,
// course 0 or a missing course, which Lire answers false.
const TypeCours* TRechercheMeilleurePlace::CoursLu(std::uint32_t cours) const {
  return Base != nullptr ? CoursEnPlace(Base, cours) : nullptr;
}

bool TRechercheMeilleurePlace::EstImpose(std::uint32_t cours) const {
  const TypeCours* c = CoursLu(cours);
  return c != nullptr && c->Etat == EC_Impose;
}

TMotSemaines TRechercheMeilleurePlace::SemainesAPoser(const TValeursPlaces& valeurs, std::uint32_t cours,
                                                      std::uint32_t place, std::uint8_t periode,
                                                      TMotSemaines semaines) const {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  const TMotSemaines w = SemainesDePeriode(semaines, periode);
  if (evaluation == nullptr) return w;
  const TypeCours* c = CoursLu(cours);
  const bool divisible = c != nullptr && c->Fractionnable != 0;
  return valeurs.MeilleurDomaineLibre(place, w, periode != PS_SemaineAB, evaluation->Parametres().Frequences,
                                      divisible || LimiterALaPeriode);
}

bool TRechercheMeilleurePlace::Placer(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                      TMotSemaines semaines, std::uint8_t options, bool toujoursPose) {
  if (semaines == 0) return false;
  const TypeCours* c = CoursLu(cours);
  if (c != nullptr && c->Parente == PC_CoursPere && c->CoursFilsVolatiles != 0)
    ReposerCoursFilsVolatils(Evaluation, cours, periode, place, semaines);
  const TypeRefusPlacement refus = PlacerCours(Facade, cours, place, periode, DomaineDe(semaines), 0, options);
  if (TEmploiDuTemps::EstRefuse(refus)) return false;
  if (toujoursPose) (void)VerrouillerUnCours(Facade, cours, EC_ToujoursPose);
  return true;
}

TValeursPlaces& TRechercheMeilleurePlace::ValeursDuNiveau(TNiveauRecherche& niveau, bool pourPlace) {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  const bool assouplies = gestion != nullptr && gestion->EstActif();
  if (assouplies != niveau.ValeursAssouplies || niveau.Valeurs == nullptr) {
    const TDimensionsGrille& grille = evaluation->Parametres().Dimensions;
    for (std::unique_ptr<TValeursPlaces>* v : {&niveau.Valeurs, &niveau.ValeursPlace}) {
      if (assouplies)
        *v = std::make_unique<TValeursPlacesAssouplies>(evaluation->Etat(), grille, evaluation->Assouplissements(),
                                                        gestion);
      else
        *v = std::make_unique<TValeursPlaces>(evaluation->Etat(), grille);
    }
    niveau.ValeursAssouplies = assouplies;
    evaluation->InscrireDependant(Moteur.Recherche);
  }
  return pourPlace ? *niveau.ValeursPlace : *niveau.Valeurs;
}

void TRechercheMeilleurePlace::ProgresserPlace(std::int32_t profondeur, std::size_t n, std::size_t total) {
  if (Strategie != 6 || Progression == nullptr || profondeur != ProfondeurRapportee() || total == 0 || n == 0) return;
  const auto t = static_cast<std::int64_t>(total), k = static_cast<std::int64_t>(n);
  Progression->AvancerJauge(static_cast<std::int32_t>(100 * k / t - 100 * (k - 1) / t));
}

void TRechercheMeilleurePlace::TerminerProgression(std::int32_t profondeur, std::size_t n, std::size_t total) {
  if (Strategie != 6 || Progression == nullptr || profondeur != ProfondeurRapportee() || total == 0) return;
  Progression->AvancerJauge(
      static_cast<std::int32_t>(100 - 100 * static_cast<std::int64_t>(n) / static_cast<std::int64_t>(total)));
}

bool TRechercheMeilleurePlace::PlacerElement(const TypeCoursDepose& element) {
  std::vector<std::uint32_t>& echecs = Brouillons.Niveau(Appel).EchecsReste;
  echecs.clear();
  // The inner calls use the levels below this one.
  ++Appel;
  TALaSortie sortie([this] { --Appel; });
  return Chercher({}, false, echecs, std::span<const TypeCoursDepose>(&element, 1));
}

bool TRechercheMeilleurePlace::PlacerListe(std::span<const TypeCoursDepose> liste) {
  if (DeplacementsMax < 0) return false;
  TNiveauRecherche& n = Brouillons.Niveau(Appel);
  n.DansBranche.clear();
  for (const TypeCoursDepose& e : liste) InclureCours(n.DansBranche, e.Cours);
  n.EchecsReste.clear();
  // The inner calls use the levels below this one.
  ++Appel;
  TALaSortie sortie([this] { --Appel; });
  return Chercher(n.DansBranche, false, n.EchecsReste, liste);
}

bool TRechercheMeilleurePlace::PlacerEtAmenager(std::uint32_t cours, TMotSemaines semaines, std::uint8_t periode,
                                                std::uint32_t place) {
  TEssai essai(*this);
  TypeCoursDepose e = InitialiserCoursDepose(cours, 1);
  e.Semaines = Evaluation.SemainesDEvaluation(cours, semaines);
  (void)DeposerUnCours(Facade, cours, DomaineDe(e.Semaines), 3);
  e.Periode = periode;
  e.Place = static_cast<std::int32_t>(place);
  const bool ok = PlacerElement(e);
  essai.Terminer(ok);
  return ok;
}

bool TRechercheMeilleurePlace::AmeliorerPlace(std::uint32_t cours, TMotSemaines semaines) {
  TEssai essai(*this);
  TypeCoursDepose e;
  bool ok = DeposerPourRecherche(cours, semaines, e) && PlacerElement(e);
  if (ok) {
    const TypeCours* c = CoursLu(cours);
    ok = c != nullptr && (static_cast<std::int32_t>(c->Place) != e.Place || c->Periode != e.Periode);
  }
  essai.Terminer(ok);
  return ok;
}

TValeursPlaces& TRechercheMeilleurePlace::ValeursEtCandidats(const TypeCoursDepose& e, TMotSemaines semaines,
                                                             TParametresCandidats& parametres, TNiveauRecherche& n) {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  TValeursPlaces& valeurs = ValeursDuNiveau(n, false);
  TValeursPlaces* refus = RefusDuTri(e.Cours, semaines, parametres.Tolerees);
  const TypeCours* lu = CoursLu(e.Cours);
  const bool volatils = lu != nullptr && lu->Parente == PC_CoursPere && lu->CoursFilsVolatiles != 0;
  // Not to be displaced: the branch's courses and the frozen ones.
  rechercheUnion(n.DansBranche, CoursFiges, n.Union);
  parametres.SansPenalite = e.Profondeur == 1 && ((Options & ORP_CinqSansPenalite) != 0 || Strategie == 8);
  parametres.AssouplissementsPermis = (Options & ORP_PlacesAssouplies) != 0 && e.Profondeur < 5;
  if (volatils) {
    (void)CalculerMeilleuresDispositions(Evaluation, e.Cours, semaines, 0, valeurs, parametres.Tolerees);
  } else {
    // An entry that may displace nothing tries its free places alone, and the costs of the
    // resources only rank them: its refusals, which are those of the whole evaluation, are read
    // first (those the sort of the displaced entries has just read, where it read this course
    // last), and where they leave no place free the entry has no candidate.
    // Reading the refusals first spares the costs where no place is free or none is to be
    // ranked, and reads the course twice where one is to be ranked: where that was the lot of
    // most of the last reads, the entry is evaluated whole at once (one in eight still reads
    // its refusals first, to see when that changes). Either way it lists the same places.
    TBrouillonsRecherche::TBilanRefus& bilan = Brouillons.BilanRefus;
    const bool refusDAbord = refus != nullptr || bilan.Epargnes >= bilan.Doubles || (++bilan.Sautes & 7) == 0;
    if (parametres.LibresSeules && e.Budget == 0 && refusDAbord) {
      if (refus != nullptr) {
        ++RefusRepris;
      } else {
        // The walk stops once none of the places listed is free: nothing is listed then.
        TJeuDeContraintesCours::TPlacesListees listees;
        for (std::uint8_t periode = 0; periode < 3; ++periode)
          if ((parametres.MasquePeriodes >> periode & 1) != 0) listees.Semaines[periode] = SemainesDePeriode(semaines, periode);
        listees.Premiere = parametres.PremierePlace;
        listees.Derniere = parametres.DernierePlace;
        listees.PlaceExclue = static_cast<std::uint32_t>(e.Place);
        listees.PeriodeExclue = e.Periode;
        evaluation->JeuAnnuel().RemplirRefusPlaces(e.Cours, semaines, 0, parametres.Tolerees, valeurs, &listees);
        refus = &valeurs;
      }
      if (!PlaceLibreParmiCandidates(*refus, semaines, e, parametres)) {
        bilan.Noter(true);
        n.Libres.clear();
        n.AvecDeplacements.clear();
        return valeurs;
      }
      // Listed from its refusals, a place without refusal and a place refused on some weeks at
      // most are tried in an order that no value changes. The evaluator's values serve a single
      // place only: its weeks are read from them before anything else is evaluated.
      ListerPlacesCandidates(*refus, semaines, e, n.Union, parametres, n);
      if (refus == &valeurs ? SansRangAFaire(valeurs, semaines, parametres.MasquePeriodes, n.Libres)
                            : n.Libres.size() == 1) {
        bilan.Noter(true);
        return *refus;
      }
      bilan.Noter(false);
    }
    evaluation->JeuAnnuel().RemplirValeursPlaces(e.Cours, semaines, 0, false, parametres.Tolerees, valeurs);
  }
  ListerPlacesCandidates(valeurs, semaines, e, n.Union, parametres, n);
  return valeurs;
}

TValeursPlaces* TRechercheMeilleurePlace::RefusDuTri(std::uint32_t cours, TMotSemaines semaines,
                                                     TypeDiagnostics tolerees) {
  const TRefusTries lus = std::exchange(RefusTries, TRefusTries{});
  if (lus.Valeurs == nullptr || lus.Cours != cours || lus.Semaines != semaines || !tolerees.EstVide() ||
      lus.Valeurs != &Evaluation.Valeurs() ||
      lus.NumeroEvaluation != Evaluation.Evaluation()->JeuAnnuel().ContexteCours().NumeroEvaluation ||
      !Tables.Inchangees())
    return nullptr;
  return lus.Valeurs;
}

bool TRechercheMeilleurePlace::SansRangAFaire(const TValeursPlaces& valeurs, TMotSemaines semaines,
                                              std::uint8_t masque, std::span<const TCandidatRecherche> libres) const {
  std::size_t sansRefus = 0;
  for (const TCandidatRecherche& k : libres) {
    const TypePlaceCandidate pc = DecoderCle(k.Cle, masque);
    if (valeurs.EstSansRefusSurSemaines(SemainesDePeriode(semaines, pc.Periode), static_cast<std::uint32_t>(pc.Place)))
      ++sansRefus;
  }
  return sansRefus <= 1 && libres.size() - sansRefus <= 1;
}

bool TRechercheMeilleurePlace::PlaceLibreParmiCandidates(const TValeursPlaces& valeurs, TMotSemaines semaines,
                                                         const TypeCoursDepose& entree,
                                                         const TParametresCandidats& parametres) const {
  const std::uint32_t places = valeurs.NombrePlaces();
  if (places == 0) return false;
  const std::uint32_t derniere = std::min(parametres.DernierePlace, places - 1);
  for (std::uint8_t periode = 0; periode < 3; ++periode) {
    if ((parametres.MasquePeriodes >> periode & 1) == 0) continue;
    const TMotSemaines w = SemainesDePeriode(semaines, periode);
    if (w == 0) continue;
    for (std::uint32_t p = parametres.PremierePlace; p <= derniere; ++p) {
      if (static_cast<std::int32_t>(p) == entree.Place && periode == entree.Periode) continue;
      if (valeurs.EstSansRefusSurSemaines(w, p) || valeurs.EstLibreSurSemaines(w, p)) return true;
    }
  }
  return false;
}

void TRechercheMeilleurePlace::ValeursALaPlace(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place,
                                               TypeDiagnostics tolerees, bool enregistrer, TValeursPlaces& valeurs,
                                               std::span<const TGenreNumeroMoteur> sautees) {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  if (enregistrer && gestion != nullptr) {
    TGardeValeur<bool> suivi(gestion->SuiviForce, true);
    evaluation->JeuAnnuel().RemplirValeursPlacesALaPlace(cours, semaines, place, valeurs, tolerees, false, sautees);
    return;
  }
  evaluation->JeuAnnuel().RemplirValeursPlacesALaPlace(cours, semaines, place, valeurs, tolerees, false, sautees);
}

// Why a resource so found refuses nothing at the place: it reads the courses in the lists of
// itself and of the resources linked to it (the members of a class, the class of a part, the
// groups holding them: more than its gathering follows), and none of those lists holds a course
// taken off or a father or child of one, so its rules answer as before the courses were taken
// off. Before, the place was refused on the weeks for the occupation alone, with no collective
// course in the way; a teacher (of one course at a time), a class or a part refuses for the
// occupation only through a course in its way that stands at the place, noted there as in the
// way on the weeks refused, and every course so noted on the weeks was taken off. Half-board
// rules, which count the whole school's courses, and rooms, walked with their groups, are never
// left out; nor the resources of a course other than a simple one.
std::span<const TGenreNumeroMoteur> TRechercheMeilleurePlace::RessourcesSansRefusIci(
    const TValeursPlaces& valeurs, std::uint32_t cours, TMotSemaines semaines, std::uint32_t place,
    std::span<const TypeCoursDepose> deposes) {
  SansRefusIci.clear();
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  if (evaluation == nullptr || place >= valeurs.NombrePlaces() || semaines == 0) return {};
  for (const TServiceDemiPensionMoteur& s : evaluation->Parametres().ServicesDemiPension)
    if (s.Utilise) return {};
  if (!valeurs.CausesSurSemaines(place, semaines).DansEnsemble(TypeDiagnostics::De({DiagOccupe}))) return {};
  for (const TGenantsPlaces::TGenant& g : valeurs.GenantsCollectifs().DeLaPlace(place))
    if ((g.Semaines & semaines) != 0) return {};
  ISourceCours& source = evaluation->Source();
  TCoursMoteur c;
  if (!source.LireCours(cours, c) || c.Parente != ParenteSimple) return {};
  // The resources of the courses taken off, of their children, and of their fathers and the
  // fathers' children.
  Touchees.clear();
  const auto toucher = [&](std::uint32_t touche) {
    for (std::uint32_t r : source.RelationsDuCours(touche)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel)) Touchees.push_back({rel.Genre, rel.Ressource});
    }
  };
  for (const TypeCoursDepose& d : deposes) {
    toucher(d.Cours);
    for (std::uint32_t f : source.CoursFils(d.Cours)) toucher(f);
    TCoursMoteur o;
    if (source.LireCours(d.Cours, o) && o.Parente == ParenteFils && o.CoursPere != 0) {
      toucher(o.CoursPere);
      for (std::uint32_t f : source.CoursFils(o.CoursPere)) toucher(f);
    }
  }
  for (std::uint32_t r : source.RelationsDuCours(cours)) {
    TRelationMoteur rel;
    if (!source.LireRelation(r, rel) || (rel.Genre != GenreMoteurProfesseur && rel.Genre != GenreMoteurClasse &&
                                         rel.Genre != GenreMoteurPartie))
      continue;
    const TGenreNumeroMoteur ressource{rel.Genre, rel.Ressource};
    if (std::find(SansRefusIci.begin(), SansRefusIci.end(), ressource) != SansRefusIci.end()) continue;
    if (source.NombreSimultane(rel.Genre, rel.Ressource) > 1) continue;
    const bool touchee = ParcourirRessourcesLiees(
        source, rel.Genre, rel.Ressource, LiensMembres | LiensClasse | LiensGroupes | LiensSansNombreSimultane,
        [&](const TRessourceLiee& l) {
          return std::find(Touchees.begin(), Touchees.end(), TGenreNumeroMoteur{l.Genre, l.Numero}) != Touchees.end();
        });
    if (!touchee && source.ExisteRessource(rel.Genre, rel.Ressource)) SansRefusIci.push_back(ressource);
  }
  RessourcesSautees += SansRefusIci.size();
  return SansRefusIci;
}

bool TRechercheMeilleurePlace::DeposerComplices(const TypeCoursDepose& e, const TValeursPlaces& valeurs,
                                                TMotSemaines semaines, std::uint32_t place, std::uint8_t periode,
                                                std::uint32_t jour, std::span<const std::uint32_t> deplaces,
                                                TNiveauRecherche& n) {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  const auto* potentielles = dynamic_cast<const IViolationsPotentiellesDesPlaces*>(&valeurs);
  if (gestion == nullptr || potentielles == nullptr) return false;
  TGestionViolationsTmp temporaire(gestion->Source());
  TCoursComplices complices([this](std::uint32_t c) { return InitialiserCoursDepose(c, 1).Poids; });
  if (!complices.Analyser(temporaire, e.Cours, semaines, true, periode, place, *potentielles,
                          CausesAssouplissablesRecherche - TypeDiagnostics::De({0, 1, 2})))
    return false;
  const std::int32_t reste = e.Budget - static_cast<std::int32_t>(n.Genants.size());
  complices.Combiner(reste);
  const auto& tabou = n.Tabous[std::min<std::uint8_t>(periode, 2)];
  for (const TEnsembleGenant& combinaison : complices.Combinaisons) {
    const bool refusee = std::any_of(combinaison.Cours.begin(), combinaison.Cours.end(), [&](std::uint32_t c) {
      return EstImpose(c) || ContientCours(CoursFiges, c) || ContientCours(deplaces, c) ||
             ((Options & ORP_TabouParJour) != 0 &&
              std::find(tabou.begin(), tabou.end(), std::make_pair(jour, c)) != tabou.end());
    });
    if (refusee) continue;
    ++Combinaisons;
    if (Moteur.Journal != nullptr) Moteur.Journal->CompterNoeud();
    // A combination that cannot be taken off is undone alone; the blocking courses stay off.
    TEssai essai(*this);
    TypeListeCoursDeposes entrees;
    if (!DeposerCoursGenants(combinaison.Cours, e.Profondeur + 1, semaines, entrees)) continue;
    essai.Terminer(true);
    n.Deposes.insert(n.Deposes.end(), entrees.begin(), entrees.end());
    for (std::uint32_t c : combinaison.Cours) InclureCours(n.Genants, c);
    return true;
  }
  return false;
}

bool TRechercheMeilleurePlace::ComplicesParCause(std::uint32_t cours, TMotSemaines semaines, TypeDiagnostics causes,
                                                 TComplicesParCause& resultat, std::uint8_t periode,
                                                 std::uint32_t place) {
  for (std::vector<std::uint32_t>& ensemble : resultat) ensemble.clear();
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  if (evaluation == nullptr || Base == nullptr) return false;
  const TMotSemaines calcul = Evaluation.SemainesDEvaluation(cours, semaines);
  const TMotSemaines w = SemainesDePeriode(calcul, periode);
  if (w == 0) return false;
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  // Whatever is done below is undone when the scope is left.
  TEssai essai(*this);
  TypeCours c;
  if (!TCours::Lire(Base, cours, c)) return false;
  if (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose)
    (void)DeposerUnCours(Facade, cours, DomaineDe(calcul), 1);
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  ValeursALaPlace(cours, w, place, TypeDiagnostics{}, true, valeurs);
  if (gestion != nullptr) {
    TGestionViolationsTmp temporaire(gestion->Source());
    (void)TCoursComplices::ComplicesParCause(temporaire, cours, w, causes, resultat, periode, place, valeurs);
  }
  const TypeDiagnostics ici = valeurs.CausesSurSemaines(place, w);
  const bool sansService = causes.Contient(DiagDemiPensionPasDeService) && ici.Contient(DiagDemiPensionPasDeService);
  if (causes.Contient(DiagDemiPensionMaximaDepasses) && ici.Contient(DiagDemiPensionMaximaDepasses) && !sansService) {
    std::vector<std::uint32_t>& ensemble = resultat[DiagDemiPensionMaximaDepasses];
    if (c.Parente == PC_CoursPere) {
      std::vector<std::uint32_t> famille(1, cours);
      const std::span<const std::uint32_t> fils = evaluation->Source().CoursFils(cours);
      for (std::uint32_t f : fils) InclureCours(famille, f);
      for (std::uint32_t f : fils) {
        TCoursMoteur enfant;
        if (!evaluation->Source().LireCours(f, enfant)) continue;
        CoursGenantLaDemiPension(f, place + enfant.Place, periode == PS_SemaineAB ? enfant.Periode : periode, w,
                                 famille, ensemble);
      }
    } else {
      const std::uint32_t seul[] = {cours};
      CoursGenantLaDemiPension(cours, place, periode, w, seul, ensemble);
    }
  }
  essai.Terminer(false);
  return std::any_of(resultat.begin(), resultat.end(), [](const auto& e) { return !e.empty(); });
}

void TRechercheMeilleurePlace::CoursGenantLaDemiPension(std::uint32_t cours, std::uint32_t place,
                                                        std::uint8_t periode, TMotSemaines semaines,
                                                        std::span<const std::uint32_t> exclus,
                                                        std::vector<std::uint32_t>& ensemble) {
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  const TParametresGrilleMoteur& parametres = evaluation->Parametres();
  const std::uint32_t pj = parametres.Dimensions.PlacesParJour;
  if (pj == 0) return;
  // The steps of the day that the services take, one bit a step.
  std::vector<bool> pas(pj, false);
  bool service = false;
  for (const TServiceDemiPensionMoteur& s : parametres.ServicesDemiPension) {
    if (!s.Utilise) continue;
    for (std::uint32_t k = s.Debut; k < s.Fin && k < pj; ++k) pas[k] = service = true;
  }
  if (!service) return;
  ISourceCours& source = evaluation->Source();
  const std::uint32_t jour = place / pj;
  TRelationMoteur relation, autre;
  for (std::uint32_t r : source.RelationsDuCours(cours)) {
    if (!source.LireRelation(r, relation)) continue;
    for (std::uint32_t a : source.RelationsDeRessource(relation.Genre, relation.Ressource)) {
      if (!source.LireRelation(a, autre) || ContientCours(exclus, autre.Cours) || ContientCours(ensemble, autre.Cours))
        continue;
      TCoursMoteur o;
      if (!source.LireCours(autre.Cours, o) || o.Parente == PC_CoursPere || !o.EstPlace()) continue;
      if (o.Periode != periode && o.Periode != PS_SemaineAB && periode != PS_SemaineAB) continue;
      if ((o.DomaineCours & semaines) == 0) continue;
      // A child stands at its father's place plus its own offset.
      std::uint32_t debut = o.Place;
      if (o.Parente == PC_CoursFils) {
        TCoursMoteur pere;
        if (!source.LireCours(o.CoursPere, pere) || !pere.EstPlace()) continue;
        debut = pere.Place + o.Place;
      }
      if (debut / pj != jour) continue;
      bool occupe = false;
      for (std::uint32_t k = debut % pj; k < debut % pj + o.Duree && k < pj && !occupe; ++k) occupe = pas[k];
      if (occupe) InclureCours(ensemble, autre.Cours);
    }
  }
}

bool TRechercheMeilleurePlace::Chercher(std::span<const std::uint32_t> deplaces, bool accepter,
                                        std::vector<std::uint32_t>& echecs, std::span<const TypeCoursDepose> liste) {
  ++Appels;
  ImbricationMax = std::max(ImbricationMax, ++Imbrication);
  TALaSortie ouvert([this] { --Imbrication; });
  // 1. Pending messages; an interruption stops here.
  if (Moteur.TraiterMessagesEnAttente) Moteur.TraiterMessagesEnAttente();
  if (EstInterrompu(Interruption)) return false;
  // 2. Everything placed.
  if (liste.empty()) {
    bool r = true;
    if (!accepter && Acceptation != nullptr) {
      Brouillons.Amelioration.assign(deplaces.begin(), deplaces.end());
      r = Acceptation->EstAmelioration(Brouillons.Amelioration);
    }
    if (r) CoursDeplaces.assign(deplaces.begin(), deplaces.end());
    return r;
  }
  TContexteEvaluation* evaluation = Evaluation.Evaluation();
  if (evaluation == nullptr || Base == nullptr) return false;
  TNiveauRecherche& n = Brouillons.Niveau(Appel);
  ++Appel;
  TALaSortie sortie([this] { --Appel; });

  // 3. The last entry.
  TypeCoursDepose e = liste.back();
  const std::span<const TypeCoursDepose> reste = liste.first(liste.size() - 1);
  if (e.Budget < 0) e.Budget = BudgetDeplacements(e.Profondeur, deplaces.size());
  ProfondeurAtteinte = std::max(ProfondeurAtteinte, e.Profondeur);
  n.DansBranche.assign(deplaces.begin(), deplaces.end());
  InclureCours(n.DansBranche, e.Cours);

  // 4. Tolerated causes, weeks, the attempt's transaction.
  const TypeDiagnostics tolerees = CausesToleresPour(e.Profondeur);
  const TMotSemaines semaines = SemainesDuCoursDepose(e.Cours, e.Semaines);
  TEssai essai(*this);
  bool resultat = false;
  std::size_t tentative = 0, total = 0;
  const bool listerSolutions = Strategie == 13 && e.Profondeur == 1 && e.Cours == CoursEtudie;
  if (listerSolutions) Brouillons.Solutions.clear();
  const auto terminer = [&] {
    TerminerProgression(e.Profondeur, tentative, total);
    if (listerSolutions) Solutions = Brouillons.Solutions;
    essai.Terminer(resultat);
    return resultat;
  };
  // 5.
  if (semaines == 0 || (Strategie == 13 && static_cast<std::int64_t>(DeplacementsMax) <
                                               static_cast<std::int64_t>(deplaces.size())))
    return terminer();

  // 6. Week kinds and range of places.
  const TDimensionsGrille& grille = evaluation->Parametres().Dimensions;
  TParametresCandidats parametres;
  parametres.MasquePeriodes = e.Periode == PS_SemaineAB ? 4 : 3;
  parametres.PremierePlace = 0;
  parametres.DernierePlace = grille.NombrePlaces == 0 ? 0 : grille.NombrePlaces - 1;
  if (Strategie == 6 && e.Profondeur == 1) {
    parametres.MasquePeriodes = static_cast<std::uint8_t>(1u << std::min<std::uint8_t>(e.Periode, 2));
    parametres.PremierePlace = parametres.DernierePlace = static_cast<std::uint32_t>(e.Place);
    e.Periode = PS_SemaineQ;
  } else if (!(e.Profondeur == 1 && (Strategie == 1 || Strategie == 2 || Strategie == 4 || Strategie == 5 ||
                                     Strategie == 14))) {
    e.Periode = PS_SemaineQ;
  }

  // 7-8. The course's place values and its candidates: the free places only, those with
  // displacements listed at step 11 when the budget allows them and no free place served (but
  // for the hand placement, whose gauge counts every candidate from the first).
  parametres.Tolerees = tolerees;
  parametres.LibresSeules = Strategie != 6 && !evaluation->Etat().OptionsDebug.CandidatsToujoursComplets;
  TValeursPlaces& valeurs = ValeursEtCandidats(e, semaines, parametres, n);
  total = n.Libres.size() + n.AvecDeplacements.size();

  // 9. Free places.
  for (const TCandidatRecherche& candidat : n.Libres) {
    ++Tentatives;
    if (Moteur.Journal != nullptr) Moteur.Journal->CompterNoeud();
    ProgresserPlace(e.Profondeur, ++tentative, total);
    if (e.Profondeur == 1) NoterCandidat(tentative, total);
    if (EstInterrompu(Interruption)) {
      resultat = false;
      return terminer();
    }
    const TypePlaceCandidate pc = DecoderCle(candidat.Cle, parametres.MasquePeriodes);
    const auto place = static_cast<std::uint32_t>(pc.Place);
    if (!Placer(e.Cours, place, pc.Periode, SemainesAPoser(valeurs, e.Cours, place, pc.Periode, semaines), 0,
                e.ToujoursPose)) {
      essai.AnnulerEtRecommencer();
      continue;
    }
    if (Chercher(deplaces, accepter, echecs, reste)) {
      ExclureCours(echecs, e.Cours);
      resultat = true;
      if (!listerSolutions) return terminer();
      Brouillons.Solutions.push_back({pc.Place, pc.Periode, 0, {}});
    }
    essai.AnnulerEtRecommencer();
  }

  // 10. No displacement allowed.
  if (e.Budget == 0) {
    BudgetEpuise = true;
    InclureCours(echecs, e.Cours);
    return terminer();
  }

  // 11. Places with displacements. Listed now when the free ones were listed alone: every
  // attempt since the listing was rolled back, so the base, the values and the courses not to be
  // displaced are those the free places were listed on.
  if (parametres.LibresSeules) {
    parametres.LibresSeules = false;
    parametres.DeplacementsSeuls = true;
    ListerPlacesCandidates(valeurs, semaines, e, n.Union, parametres, n);
    total += n.AvecDeplacements.size();
  }
  for (auto& tabou : n.Tabous) tabou.clear();
  std::size_t deplacesTotal = 0;
  const std::uint32_t pasParJour = std::max<std::uint32_t>(1, grille.PlacesParJour);
  for (std::size_t k = 0; k < n.AvecDeplacements.size(); ++k) {
    if (EstInterrompu(Interruption)) {
      resultat = false;
      return terminer();
    }
    ++Tentatives;
    if (Moteur.Journal != nullptr) Moteur.Journal->CompterNoeud();
    ProgresserPlace(e.Profondeur, ++tentative, total);
    if (e.Profondeur == 1) NoterCandidat(tentative, total);
    const TypePlaceCandidate pc = DecoderCle(n.AvecDeplacements[k].Cle, parametres.MasquePeriodes);
    const auto place = static_cast<std::uint32_t>(pc.Place);
    const TMotSemaines w = SemainesDePeriode(semaines, pc.Periode);
    // 11.2 The direct blocking courses.
    n.Genants.clear();
    for (const TGenantsPlaces::TGenant& g : valeurs.Genants().DeLaPlace(place))
      if ((g.Semaines & w) != 0) InclureCours(n.Genants, g.Cours);
    if (n.Genants.size() > static_cast<std::size_t>(std::max(e.Budget, 0))) continue;
    // 11.3 Taken off.
    if (!DeposerCoursGenants(n.Genants, e.Profondeur + 1, w, n.Deposes)) {
      essai.AnnulerEtRecommencer();
      continue;
    }
    // 11.4 No accomplices when the blocking courses use the whole budget.
    const bool complices = (Options & ORP_PlacesAssouplies) != 0 && n.Genants.size() < static_cast<std::size_t>(e.Budget);
    // 11.5 The course's values at this place and kind, now the blocking courses are off.
    // Without accomplices only whether the place is free is read: the resources known to refuse
    // nothing there are not walked.
    TValeursPlaces& ici = ValeursDuNiveau(n, true);
    ValeursALaPlace(e.Cours, w, place, tolerees, complices, ici,
                    complices || RessourcesToujoursParcourues
                        ? std::span<const TGenreNumeroMoteur>{} : RessourcesSansRefusIci(valeurs, e.Cours, w, place, n.Deposes));
    // 11.6 A place refused only for causes accomplices stand for: the first combination of
    // accomplices that can be taken off within what is left of the budget.
    if (complices && !ici.EstLibreSurSemaines(w, place) &&
        (ici.CausesSurSemaines(place, w) - tolerees).DansEnsemble(CausesComplicesRecherche) &&
        DeposerComplices(e, ici, w, place, pc.Periode, place / pasParJour, deplaces, n)) {
      ValeursALaPlace(e.Cours, w, place, tolerees, complices, ici);
    }
    // 11.7 Placed when the place is now allowed; a refusal of the facade tries the next place.
    if (ici.EstLibreSurSemaines(w, place)) {
      if (!Placer(e.Cours, place, pc.Periode, SemainesAPoser(ici, e.Cours, place, pc.Periode, semaines),
                  OPB_FilsVolatiles, e.ToujoursPose)) {
        essai.AnnulerEtRecommencer();
        continue;
      }
      if (Progression != nullptr && e.Profondeur == ProfondeurRapportee()) {
        Progression->FixerMaximumJauge(n.Deposes.empty() ? 120 : static_cast<std::int32_t>(100 * n.Deposes.size()));
        Progression->PositionnerJauge(0);
      }
      // 11.8 The displaced entries sorted (merged into the rest when the strategy says so).
      deplacesTotal += n.Deposes.size();
      const bool fusionner = FusionnerDeplaces(e.Profondeur, reste.size(), n.Deposes.size());
      TrierCoursDeposes(reste, n.Deposes, semaines, fusionner, true, n.Reste2, n.Deplaces2);
      // 11.9 The rest, then the displaced courses.
      rechercheUnion(deplaces, n.Genants, n.Deplaces);
      n.EchecsReste.clear();
      n.EchecsDeplaces.clear();
      const std::uint32_t jour = place / pasParJour;
      if (Chercher(n.Deplaces, true, n.EchecsReste, n.Reste2)) {
        n.Deplaces.assign(CoursDeplaces.begin(), CoursDeplaces.end());
        if (Chercher(n.Deplaces, accepter, n.EchecsDeplaces, n.Deplaces2)) {
          resultat = true;
          if (!listerSolutions) return terminer();
          if (CoursDeplaces.size() <= static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{DeplacementsMax} + 1))) {
            Brouillons.Solutions.push_back(
                {pc.Place, pc.Periode, static_cast<std::int32_t>(CoursDeplaces.size()), CoursDeplaces});
            essai.AnnulerEtRecommencer();
            continue;
          }
        } else {
          for (std::uint32_t c : n.EchecsDeplaces) n.Tabous[pc.Periode].emplace_back(jour, c);
        }
      } else {
        for (std::uint32_t c : n.EchecsReste) n.Tabous[pc.Periode].emplace_back(jour, c);
      }
    }
    // 11.10-11 A failure: undone, the course noted.
    essai.AnnulerEtRecommencer();
    InclureCours(echecs, e.Cours);
    if (Strategie == 8 && e.Profondeur == 1 && deplacesTotal > 10) break;
  }
  return terminer();
}

}  // namespace brevanor
