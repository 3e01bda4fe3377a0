#include "engine/constraints/ContraintesMatieres.h"

#include <algorithm>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

namespace brevanor {

namespace {
bool matContient(std::span<const std::uint32_t> v, std::uint32_t m) { return std::ranges::find(v, m) != v.end(); }

// The causes {29 to 32, 42 to 44, 51, 52} that keep a start from counting as free.
constexpr TypeDiagnostics matCausesJourMarque =
    TypeDiagnostics::Intervalle(29, 32) | TypeDiagnostics::Intervalle(42, 44) | TypeDiagnostics::De({51, 52});

const TContrainteCoupleMatieres::TPresence matAucune{};
}  // namespace

// ---- The entry point.

TContraintesMatieres::TContraintesMatieres()
    : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {
  Genant.reserve(16);
  Retenus.reserve(16);
}
TContraintesMatieres::~TContraintesMatieres() = default;

bool TContraintesMatieres::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  const TServicesContraintes* s = ServicesDe(*ContexteCours());
  return s != nullptr && s->Matieres != nullptr && s->PoidsMatieres != nullptr;
}

// The subject rules themselves hold no intermediate values and read no domain of a course in the
// way (their couples' sub-rules do, each set up and ended by its couple): the base's preparation,
// which takes and empties those, is not made for them, and their end only takes the values'
// violable away.
void TContraintesMatieres::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t classe =
      ctx.GenreRessource == GenreMoteurClasse ? ctx.NumeroRessource : ctx.Source().ClasseDePartie(ctx.NumeroRessource);
  Actifs = 0;
  // Whether the course is a father handled by parts and the kinds kept whatever the pair are the
  // same for every pair: found once, with the first pair.
  bool communsLus = false, enParties = false;
  std::uint32_t genresPermis = 0;
  for (const TCoupleLu& lu : CouplesDe(*ServicesDe(ctx)->Matieres, classe, ctx.Matieres(), &ctx, ctx.NumeroEvaluation)) {
    if (Actifs == Couples.size()) Couples.push_back(std::make_unique<TContrainteCoupleMatieres>(*this));
    TContrainteCoupleMatieres& couple = *Couples[Actifs++];
    if (!communsLus) {
      const TJeuDeContraintesCours* jeu = JeuCoursDe(couple);
      enParties = jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue);
      genresPermis = TContrainteCoupleMatieres::GenresPermis(ctx.DiagnosticsIgnores);
      communsLus = true;
    }
    couple.Lire(lu.Matiere1, lu.Matiere2, lu.MaxHeuresParGenre, lu.ArticlesParGenre);
    couple.PreparerPour(valeurs, semaines, enParties, genresPermis, lu.GenresLus);
  }
  // The base does not change while the courses in the way of the resource are applied: the
  // subjects' keeping is looked at once for the walk.
  Parcours = Actifs != 0 ? ServicesDe(ctx)->PoidsMatieres->OuvrirParcoursMatieres(ctx.GenreRessource) : nullptr;
  BitsCouples = 0;
  for (std::size_t i = 0; i < Actifs; ++i)
    BitsCouples |= IPoidsMatieres::BitMatiere(Couples[i]->Matiere1) | IPoidsMatieres::BitMatiere(Couples[i]->Matiere2);
}

// The pairs depend on the class's records and the course's subjects alone: at the same
// generation of the records, those a list of subjects gave are taken again.
const std::vector<TContraintesMatieres::TCoupleLu>& TContraintesMatieres::CouplesDe(
    ISourceMatieresMoteur& source, std::uint32_t classe, std::span<const std::uint32_t> matieres,
    const TContexteContraintesCours* contexte, std::uint64_t evaluation) {
  TCouplesDerniers& d = Derniers;
  if (d.Couples != nullptr && contexte != nullptr && d.Contexte == contexte && d.Evaluation == evaluation &&
      d.Source == &source && d.Classe == classe && std::ranges::equal(d.Matieres, matieres))
    return *d.Couples;
  d.Couples = nullptr;
  std::uint64_t generation = 0;
  if (classe == 0 || !source.GenerationContraintes(generation)) {
    LireCouples(source.ContraintesDeClasse(classe), matieres, CouplesTampon);
    return CouplesTampon;
  }
  const auto donner = [&](const std::vector<TCoupleLu>& couples) -> const std::vector<TCoupleLu>& {
    if (contexte == nullptr) return couples;
    d = {&couples, &source, contexte, evaluation, classe, std::move(d.Matieres)};
    d.Matieres.assign(matieres.begin(), matieres.end());
    return couples;
  };
  if (&source != SourceGardee || generation != GenerationGardee) {
    CouplesGardes.clear();
    SourceGardee = &source;
    GenerationGardee = generation;
  }
  std::uint64_t cle = classe;
  for (const std::uint32_t m : matieres) cle = (cle ^ m) * 0x9E3779B97F4A7C15ull;
  std::vector<TCouplesDeMatieres>& memeCle = CouplesGardes[cle];
  for (const TCouplesDeMatieres& g : memeCle)
    if (g.Classe == classe && std::ranges::equal(g.Matieres, matieres)) return donner(g.Couples);
  TCouplesDeMatieres& g = memeCle.emplace_back();
  g.Classe = classe;
  g.Matieres.assign(matieres.begin(), matieres.end());
  LireCouples(source.ContraintesDeClasse(classe), matieres, g.Couples);
  return donner(g.Couples);
}

// One walk of the class's rules for each of the course's subjects m: the rules whose first
// subject is m, and the successions where m comes second. A rule whose first subject is m is
// no such succession (its first subject is the course's), and the rules kept are sorted after,
// so that the two are looked for in the same walk. Each pair then reads the records of its kinds.
void TContraintesMatieres::LireCouples(std::span<const TContrainteMatiereMoteur> contraintes,
                                       std::span<const std::uint32_t> matieres, std::vector<TCoupleLu>& couples) {
  couples.clear();
  Retenus.clear();
  for (std::uint32_t m : matieres) {
    bool pris = false;
    std::uint32_t dernier = 0;
    for (const TContrainteMatiereMoteur& r : contraintes) {
      if (r.Matiere1 != m) {
        if (r.Matiere2 == m && r.Genre == 3 && !matContient(matieres, r.Matiere1)) Retenus.push_back(r.Numero);
        continue;
      }
      if ((pris && r.Matiere2 == dernier) || r.Genre == 6) continue;
      if (!matContient(matieres, r.Matiere2) || r.Matiere2 >= r.Matiere1 || r.Genre == 3) {
        Retenus.push_back(r.Numero);
        dernier = r.Matiere2;
        pris = true;
      }
    }
  }
  std::ranges::sort(Retenus);
  Retenus.erase(std::unique(Retenus.begin(), Retenus.end()), Retenus.end());
  for (std::uint32_t numero : Retenus) {
    const auto it = std::ranges::find_if(contraintes, [&](const TContrainteMatiereMoteur& r) { return r.Numero == numero; });
    if (it == contraintes.end()) continue;
    TCoupleLu& lu = couples.emplace_back();
    lu.Matiere1 = it->Matiere1;
    lu.Matiere2 = it->Matiere2;
    for (const TContrainteMatiereMoteur& r : contraintes)
      if (r.Matiere1 == lu.Matiere1 && r.Matiere2 == lu.Matiere2 && r.Genre < 7) {
        lu.MaxHeuresParGenre[r.Genre] = r.MaxHeures;
        lu.ArticlesParGenre[r.Genre] = r.Numero;
      }
    lu.GenresLus = TContrainteCoupleMatieres::GenresDesArticles(lu.ArticlesParGenre);
  }
}

// A course in the way none of whose subjects is one of the couples' has neither subject of any
// couple, and no couple writes anything for it (each sub-rule reads a course in the way only with
// a subject of its pair, the incompatibility noting which in its own call): its subjects are not
// copied and the couples are not called. Nearly every course in the way is one whose subjects the
// walk's keeping holds for the resource, found with the parentage and subject its reading gives
// (the course table's, as it is): it is answered here, in line, as the keeping answers it (true),
// the keeping answering for the resource (ParcoursEnLigne), the subjects forced or not (each the
// same along the resource's courses in the way).
template <bool Forcer>
inline bool TContraintesMatieres::RepondEnLigne(const TCoursMoteur& h, std::uint32_t ressource) {
  if (h.Numero == 0 || h.Parente == ParentePere || (Forcer && h.Parente == ParenteFils)) return false;
  const IPoidsMatieres::TParcoursMatieres::TEntree* e =
      Parcours->EntreeAJour(Forcer, std::uint64_t{h.Numero} << 32 | ressource, h.Parente, h.Matiere);
  return e != nullptr && (e->Bits & BitsCouples) == 0;
}

// A copy matching the course's parentage and subject is the table's entry as RepondEnLigne finds
// it (copies are made only of entries found, never of a father's nor, forced, of a child's, and
// none for course 0); any other course is answered from the table, the entry found then copied.
// A copy is found by one comparison of its subject and parentage (a mark of a copy made with them).
template <bool Forcer, class TCopies, class TCopieLue>
inline bool TContraintesMatieres::RepondDesCopies(const TCoursMoteur& h, std::uint32_t ressource, TCopies& copies,
                                                  const TCopieLue*& premiere, std::size_t& nombre) {
  using TCopie = IPoidsMatieres::TParcoursMatieres;
  if (h.Numero < nombre) {
    const TCopie::TCopieEntree& c = premiere[h.Numero];
    if (c.Cle == TCopie::CleCopie(h.Matiere, h.Parente)) return (c.Bits & BitsCouples) == 0;
  }
  if (h.Numero == 0 || h.Parente == ParentePere || (Forcer && h.Parente == ParenteFils)) return false;
  const TCopie::TEntree* e = Parcours->EntreeAJour(Forcer, std::uint64_t{h.Numero} << 32 | ressource, h.Parente, h.Matiere);
  premiere = copies.data();
  nombre = copies.size();
  if (e == nullptr) return false;
  if (h.Numero >= copies.size()) copies.resize(std::size_t{h.Numero} + 1);
  copies[h.Numero] = {e->Bits, TCopie::CleCopie(e->Matiere, e->Parente)};
  premiere = copies.data();
  nombre = copies.size();
  return (e->Bits & BitsCouples) == 0;
}

bool TContraintesMatieres::ParcoursEnLigne(const TContexteContraintesCours& ctx) const {
  return Parcours != nullptr && Parcours->Genre == ctx.GenreRessource && BitsCouples != ~std::uint64_t{0};
}

void TContraintesMatieres::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  // The subjects of the course in the way are read by the couples only: with none, nothing reads them.
  if (Actifs == 0) return;
  TContexteContraintesCours& ctx = *ContexteCours();
  Genant.clear();
  if (ParcoursEnLigne(ctx) && (ctx.GenreLien != ParenteFils ? RepondEnLigne<true>(ctx.CoursGenant(), ctx.NumeroRessource)
                                                             : RepondEnLigne<false>(ctx.CoursGenant(), ctx.NumeroRessource)))
    return;
  AppliquerMatieresGenant(valeurs, semaines);
}

// The walk of the resource's courses in the way with Appliquer's answer in line (the keeping
// and the forcing read once, a walk made for each). That answer reads only the course in the
// way's record and the resource, and writes nothing: it is given first, before the course is
// designated and its weeks in common found, and a course it answers is passed over. Passing over
// leaves unmade only what no one reads: the subjects of the course in the way are already none
// (each call leaves them so), the filter's suspension is set again before each call and again
// by the walk's caller at its end, and the course designated last, the only one read once the
// walk is over, is designated again at its end. For the others, the domain look and the
// violable's setting are made only before the subjects are read; the look writes only the domain
// found, read by the couples' calls after it, and the entry's kept answer, which a later look
// finds again or searches again; the walk's end sets the violable as it started.
bool TContraintesMatieres::AppliquerLusAvecViolation(std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                     TValeursPlaces& valeurs, TMotSemaines semaines,
                                                     const TEnregistrementViolation& initiale) {
  if (Actifs == 0) return true;
  TContexteContraintesCours& ctx = *ContexteCours();
  const auto parcourir = [&]<bool EnLigne, bool Forcer>() {
    const std::uint32_t ressource = ctx.NumeroRessource;
    std::vector<IPoidsMatieres::TParcoursMatieres::TCopieEntree>* copies =
        EnLigne ? &Parcours->CopiesDe(Forcer, ressource) : nullptr;
    const IPoidsMatieres::TParcoursMatieres::TCopieEntree* premiere = EnLigne ? copies->data() : nullptr;
    std::size_t nombre = EnLigne ? copies->size() : 0;
    const TContexteContraintesCours::TGenantLu* designe = nullptr;
    std::size_t numero = 0;
    for (const TContexteContraintesCours::TGenantLu* lu = lus.data(); lu != lus.data() + lus.size(); ++lu, ++numero) {
      if (!GenantLuEnEntier(*lu)) [[unlikely]] {
        if (lu->RelationLue) designe = lu;
        continue;
      }
      designe = lu;
      if constexpr (EnLigne)
        if (RepondDesCopies<Forcer>(lu->Cours, ressource, *copies, premiere, nombre)) continue;
      ctx.DesignerGenant(lu->Cours, lu->Relation);
      const TMotSemaines commun = lu->Relation.Domaine & semaines & ctx.SemainesCours(lu->Cours);
      if (commun == 0) continue;
      valeurs.DefinirSansFiltreDomaines(false);
      Genant.clear();
      ctx.ChercherDomaineGenantLu(numero);
      Violable.Poser(initiale);
      AppliquerMatieresGenant(valeurs, commun);
      if constexpr (EnLigne) {
        premiere = copies->data();
        nombre = copies->size();
      }
    }
    if (designe != nullptr) ctx.DesignerGenant(designe->Cours, designe->Relation);
  };
  if (!ParcoursEnLigne(ctx))
    parcourir.template operator()<false, false>();
  else if (ctx.GenreLien != ParenteFils)
    parcourir.template operator()<true, true>();
  else
    parcourir.template operator()<true, false>();
  return true;
}

// The subjects of the course in the way read and handed to the couples, out of line: the walk
// above answers nearly every course in the way without it, and saves fewer registers so.
void TContraintesMatieres::AppliquerMatieresGenant(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  if (!ServicesDe(ctx)->PoidsMatieres->MatieresDuParcoursParmi(Parcours, ctx.CoursGenant().Numero, ctx.GenreRessource,
                                                               ctx.NumeroRessource, ctx.GenreLien != ParenteFils,
                                                               BitsCouples, Genant))
    return;
  for (std::size_t i = 0; i < Actifs; ++i) Couples[i]->Appliquer(valeurs, semaines);
  Genant.clear();
}

void TContraintesMatieres::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  struct TFin {
    TContraintesMatieres& C;
    TValeursPlaces& V;
    ~TFin() {
      C.Actifs = 0;
      C.Parcours = nullptr;
      V.DefinirViolableCourant(nullptr);
    }
  } fin{*this, valeurs};
  for (std::size_t i = 0; i < Actifs; ++i) Couples[i]->Terminer(valeurs, semaines);
}

// ---- A couple of subjects.

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TContraintesMatieres& maitre)
    : TContrainteIndirecteCours(TypeDiagnostics{}, 0, &maitre), MaitreCouple(&maitre) {
  MaxQuinzaine = std::make_unique<TContrainteMaxHeuresMatiere>(true, *this);
  MaxSemaine = std::make_unique<TContrainteMaxHeuresMatiere>(false, *this);
  DeuxJours = std::make_unique<TContrainteDeuxJoursMatiere>(*this);
  Succession = std::make_unique<TContrainteSuccessionMatieres>(*this);
  Incompatibilite = std::make_unique<TContrainteIncompatibiliteMatiere>(*this);
  SousActives.reserve(5);
}
TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

void TContrainteCoupleMatieres::Lire(std::uint32_t matiere1, std::uint32_t matiere2,
                                     const std::array<std::uint32_t, 7>& maxHeures,
                                     const std::array<std::uint32_t, 7>& articles) {
  Matiere1 = matiere1;
  Matiere2 = matiere2;
  MaxHeuresParGenre = maxHeures;
  ArticlesParGenre = articles;
}

const TContrainteCoupleMatieres::TPresence& TContrainteCoupleMatieres::Presence(std::int32_t semaine) const {
  if (semaine < 1 || semaine > 52 || !MotContient(SemainesEcrites, semaine)) return matAucune;
  if (!EnParties) return PresenceUnique;
  const std::vector<TPresence>& v = PresenceSemaine[static_cast<std::size_t>(semaine)];
  return v.empty() ? matAucune : v.back();
}

const TContrainteCoupleMatieres::TPresence& TContrainteCoupleMatieres::PresencePas(std::int32_t semaine,
                                                                                   std::uint32_t pas) const {
  if (semaine < 1 || semaine > 52 || !MotContient(SemainesEcrites, semaine)) return matAucune;
  if (!EnParties) return pas == 0 ? PresenceUnique : matAucune;
  const std::vector<TPresence>& v = PresenceSemaine[static_cast<std::size_t>(semaine)];
  return pas < v.size() ? v[pas] : matAucune;
}

void TContrainteCoupleMatieres::NoterSemainesMatieres() {
  AvecMatiere1 = AvecMatiere2 = 0;
  if (!EnParties) {
    // One entry on every week written.
    if (PresenceUnique.AMatiere1) AvecMatiere1 = SemainesEcrites;
    if (PresenceUnique.AMatiere2) AvecMatiere2 = SemainesEcrites;
    return;
  }
  PourChaqueSemaine(SemainesEcrites, [&](std::int32_t w) {
    const TPresence& e = Presence(w);
    if (e.AMatiere1) AvecMatiere1 |= MotSemaine(w);
    if (e.AMatiere2) AvecMatiere2 |= MotSemaine(w);
  });
}

void TContrainteCoupleMatieres::EffacerPresences() {
  if (EnParties) PourChaqueSemaine(SemainesEcrites, [&](std::int32_t w) { PresenceSemaine[static_cast<std::size_t>(w)].clear(); });
  SemainesEcrites = 0;
  PresenceUnique = {};
}

std::uint32_t TContrainteCoupleMatieres::GenresPermis(const TypeDiagnostics& ignores) {
  std::uint32_t genres = 0;
  for (const TGenreContrainteMatiere& g : GenresContraintesMatieres)
    if (!g.Abandon.DansEnsemble(ignores)) genres |= 1u << g.Genre;
  return genres;
}

std::uint32_t TContrainteCoupleMatieres::GenresDesArticles(const std::array<std::uint32_t, 7>& articles) {
  std::uint32_t genres = 0;
  for (const TGenreContrainteMatiere& g : GenresContraintesMatieres)
    if (articles[g.Genre] != 0) genres |= 1u << g.Genre;
  return genres;
}

void TContrainteCoupleMatieres::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  const TContexteContraintesCours& ctx = *ContexteCours();
  PreparerPour(valeurs, semaines, jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue),
               GenresPermis(ctx.DiagnosticsIgnores), GenresDesArticles(ArticlesParGenre));
}

// The couple itself holds no intermediate values and reads no domain of a course in the way (only
// its sub-rules do, each set up and ended by it): the base's preparation and end, which take and
// give back those, are not made for it; each sub-rule sets the values' violable before it writes
// and takes it away at its end.
void TContrainteCoupleMatieres::PreparerPour(TValeursPlaces& valeurs, TMotSemaines semaines, bool enParties,
                                             std::uint32_t genresPermis, std::uint32_t genresLus) {
  TContexteContraintesCours& ctx = *ContexteCours();
  // The entries of an earlier preparation that no end took away go first.
  EffacerPresences();
  EnParties = enParties;
  SemainesEcrites = semaines & MotAnnee;
  if (EnParties) {
    SemainesConcernees = 0;
    const bool f1 = ctx.CoursEvalue.Matiere == Matiere1, f2 = ctx.CoursEvalue.Matiere == Matiere2;
    const std::uint32_t d = ctx.Duree;
    const TMasqueCours* masque = ctx.Masque.get();
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      std::vector<TPresence>& v = PresenceSemaine[static_cast<std::size_t>(w)];
      v.assign(d + 1, TPresence{});
      for (std::uint32_t j = 0; j < d; ++j) {
        if (masque == nullptr || !MotContient(masque->SemainesDuDecalage(j), w)) continue;
        std::int32_t partie = masque->CoursDuPas(w, j);
        if (partie == TMasqueCours::CoursMultiples) partie = static_cast<std::int32_t>(ctx.Element);
        TCoursMoteur c;
        if (partie <= 0 || !ctx.Source().LireCours(static_cast<std::uint32_t>(partie), c)) continue;
        if (c.Matiere != Matiere1 && c.Matiere != Matiere2 && !f1 && !f2) continue;
        SemainesConcernees |= MotSemaine(w);
        v[j] = {c.Matiere == Matiere1 || f1, c.Matiere == Matiere2 || f2, c.Numero};
        v[d].AMatiere1 = v[d].AMatiere1 || v[j].AMatiere1;
        v[d].AMatiere2 = v[d].AMatiere2 || v[j].AMatiere2;
      }
    });
    NoterSemainesMatieres();
  } else {
    SemainesConcernees = semaines;
    PresenceUnique = {matContient(ctx.Matieres(), Matiere1), matContient(ctx.Matieres(), Matiere2), ctx.Element};
    // One entry on every week written (as NoterSemainesMatieres notes it).
    AvecMatiere1 = PresenceUnique.AMatiere1 ? SemainesEcrites : 0;
    AvecMatiere2 = PresenceUnique.AMatiere2 ? SemainesEcrites : 0;
  }
  // The sub-rules of the kinds that remain once those whose causes are all ignored drop.
  const std::uint32_t genres = genresLus & genresPermis;
  SousActives.clear();
  if ((genres & 0b110000) != 0) {
    SousActives.push_back(MaxQuinzaine.get());
    SousActives.push_back(MaxSemaine.get());
  }
  if ((genres & 0b100) != 0) SousActives.push_back(DeuxJours.get());
  if ((genres & 0b1000) != 0) SousActives.push_back(Succession.get());
  if ((genres & 0b11) != 0) SousActives.push_back(Incompatibilite.get());
  GenresRetenus = genres;
  for (TContrainteIndirecteCours* s : SousActives) {
    s->Violable.Initialiser(valeurs, semaines);
    s->Preparer(valeurs, semaines);
  }
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  // Each sub-rule reads a course in the way only when it has a subject of the pair: without
  // either, none writes anything.
  const std::span<const std::uint32_t> genant = Maitre().MatieresGenant();
  if (!matContient(genant, Matiere1) && !matContient(genant, Matiere2)) return;
  for (TContrainteIndirecteCours* s : SousActives) {
    s->Violable.Initialiser(valeurs, semaines);
    s->Appliquer(valeurs, semaines);
  }
}

// Without the base's end, as its preparation goes without the base's (see PreparerPour).
void TContrainteCoupleMatieres::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  struct TFin {
    TContrainteCoupleMatieres& C;
    ~TFin() { C.SousActives.clear(); }
  } fin{*this};
  EffacerPresences();
  AvecMatiere1 = AvecMatiere2 = 0;
  for (TContrainteIndirecteCours* s : SousActives) {
    s->Violable.Initialiser(valeurs, semaines);
    s->Terminer(valeurs, semaines);
  }
}

void TContrainteCoupleMatieres::CompterPresences(std::int32_t w, const TRepartition& r, TRepartition& o) const {
  if (!EnParties) {
    o = r;
    return;
  }
  o = {};
  if (!MotContient(SemainesConcernees, w)) return;
  const TMasqueCours* masque = ContexteCours()->Masque.get();
  if (masque == nullptr) return;
  const std::int64_t i = masque->PremierPas(w), l = masque->DernierPas(w);
  auto compter = [&](std::int64_t a, std::int64_t b) {
    std::uint32_t n = 0;
    for (std::int64_t j = std::max<std::int64_t>(a, 0); j <= b; ++j) {
      const TPresence& e = PresencePas(w, static_cast<std::uint32_t>(j));
      n += e.AMatiere1 || e.AMatiere2;
    }
    return n;
  };
  if (r[1] != 0) o[1] = compter(i, i + r[0] - 1);
  if (r[6] != 0) o[6] = compter(l - r[5] + 1, l);
  if (r[8] != 0 && l >= i) o[8] = compter(i, l);
  if (r[3] != 0) o[3] = compter(i, l);
}

// ---- Maximum hours of a pair.

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(bool parQuinzaine, TContrainteCoupleMatieres& couple)
    : TContrainteCumulDemiJournee(parQuinzaine ? TypeDiagnostics::Intervalle(21, 24) : TypeDiagnostics::Intervalle(25, 28),
                                  DiagMaximumHoraireMatiereJourneeAB, parQuinzaine, &couple),
      Couple(couple) {}

void TContrainteMaxHeuresMatiere::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCumulDemiJournee::Preparer(valeurs, semaines);
  Matiere1Couple = Couple.Matiere1;
  Matiere2Couple = Couple.Matiere2;
  const std::int32_t demi = (Couple.GenresRetenus & 0b10000) != 0 ? static_cast<std::int32_t>(Couple.MaxHeuresParGenre[4]) : 0;
  const std::int32_t jour = (Couple.GenresRetenus & 0b100000) != 0 ? static_cast<std::int32_t>(Couple.MaxHeuresParGenre[5]) : 0;
  const bool tolerance = (ParametresReglesDe(*ContexteCours()).OptionsMaxima & MaximaChaqueSemaineMatieres) == 0;
  PreparerCapacites(demi, demi, tolerance, semaines, jour);
}

void TContrainteMaxHeuresMatiere::ValeursCours(std::int32_t semaine, const TRepartition& entree, TRepartition& sortie) {
  Couple.CompterPresences(semaine, entree, sortie);
}

void TContrainteMaxHeuresMatiere::ValeursGenant(std::int32_t w, std::uint32_t a, TRepartition& o,
                                                TValeursPlaces& valeurs, const TRepartition& e) {
  o = e;
  if (ParQuinzaine()) return;
  const TContexteContraintesCours& ctx = *ContexteCours();
  const std::int32_t c8 = ParametresReglesDe(ctx).Poids[8];
  if (c8 == 0) return;
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d0 = a * pj, d1 = d0 + pj - 1, dc = ctx.Duree;
  const bool precedent = a > 0, suivant = a < ctx.Grille.DernierJour;
  auto ajouter = [&](std::uint32_t p, std::uint32_t q, std::uint32_t duree, std::int64_t v) {
    if (p <= q && v != 0)
      valeurs.AjouterValeurDebuts(w, p, q, duree, nullptr,
                                  static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -2147483646, 2147483646)), {},
                                  DiagAucun, 1);
  };
  if (AvecJournee) {
    ajouter(d0, d1, 0, std::int64_t{50} * c8);
    if (precedent) ajouter(d0 - pj, d1 - pj, dc, c8);
    if (suivant) ajouter(d0 + pj, d1 + pj, dc, c8);
  }
  if (AvecMatin || AvecApresMidi) {
    const TFenetreDJ& fenetre = *ContexteCours()->FenetreDJ(a, w);
    const std::uint32_t w0 = fenetre.DebutFenetre, w1 = fenetre.FinFenetre;
    if (e[1] != 0) {
      if (w0 != 0) ajouter(d0, d0 + w0 - 1, dc, std::int64_t{e[1]} * 8 * c8);
      ajouter(d0 + w0, d1, dc, std::int64_t{e[1]} * 4 * c8);
    }
    if (e[6] != 0) {
      ajouter(d0 + w1, d1, dc, std::int64_t{8} * c8);
      if (w1 != 0) ajouter(d0, d0 + w1 - 1, dc, std::int64_t{4} * c8);
    }
    if (e[3] != 0) ajouter(d0, d1, dc, std::int64_t{8} * c8);
    if (precedent) ajouter(d0 - pj, d1 - pj, 0, std::int64_t{c8} * e[8]);
    if (suivant) ajouter(d0 + pj, d1 + pj, 0, std::int64_t{c8} * e[8]);
  }
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  const auto genant = Couple.Maitre().MatieresGenant();
  if (!matContient(genant, Couple.Matiere1) && !matContient(genant, Couple.Matiere2)) return;
  CumulerGenant(semaines & Couple.SemainesConcernees, valeurs, FiltreGenant());
}

void TContrainteMaxHeuresMatiere::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteCumulDemiJournee> fin{*this, valeurs, semaines};
  if (ParQuinzaine())
    Confronter(valeurs, semaines, 1, {24, 23, 22, 21});
  else
    Confronter(valeurs, semaines, 1, {28, 27, 26, 25});
}

void TContrainteMaxHeuresMatiere::DecrireViolation(std::uint32_t p, std::uint32_t q, std::int32_t valeur,
                                                   std::int32_t seuil, std::uint8_t genre) {
  TContrainteCumulDemiJournee::DecrireViolation(p, q, valeur, seuil, genre);
  Violable.Violation.Mot = genre == 4 ? Couple.ArticlesParGenre[5] : Couple.ArticlesParGenre[4];
}

// ---- Incompatible subjects.

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(TContrainteCoupleMatieres& couple)
    : TContrainteCumulDemiJournee(TypeDiagnostics::Intervalle(15, 19), DiagMatieresIncompatiblesJournee, false, &couple),
      Couple(couple) {}

void TContrainteIncompatibiliteMatiere::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCumulDemiJournee::Preparer(valeurs, semaines);
  Matiere1Couple = Couple.Matiere1;
  Matiere2Couple = Couple.Matiere2;
  Couple.MaxHeuresParGenre[0] = (Couple.GenresRetenus & 1) != 0 ? 1 : 0;
  Couple.MaxHeuresParGenre[1] = (Couple.GenresRetenus & 2) != 0 ? 1 : 0;
  const std::int32_t demi = static_cast<std::int32_t>(Couple.MaxHeuresParGenre[0]);
  PreparerCapacites(demi, demi, false, semaines, static_cast<std::int32_t>(Couple.MaxHeuresParGenre[1]));
}

void TContrainteIncompatibiliteMatiere::ValeursCours(std::int32_t semaine, const TRepartition& entree,
                                                     TRepartition& sortie) {
  Couple.CompterPresences(semaine, entree, sortie);
  for (std::size_t k : {1u, 6u, 8u, 3u, 2u, 4u})
    if (sortie[k] != 0) sortie[k] = 1;
}

void TContrainteIncompatibiliteMatiere::ValeursGenant(std::int32_t w, std::uint32_t a, TRepartition& o,
                                                      TValeursPlaces& valeurs, const TRepartition& e) {
  o = {};
  if (!Matiere1Genant && !Matiere2Genant) return;
  const TContrainteCoupleMatieres::TPresence& presence = Couple.Presence(w);
  if (!((presence.AMatiere2 && Matiere1Genant) || (presence.AMatiere1 && Matiere2Genant))) return;
  o = e;
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::int32_t c8 = ParametresReglesDe(ctx).Poids[8];
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d0 = a * pj, d1 = d0 + pj - 1, dc = ctx.Duree;
  auto ajouter = [&](std::uint32_t p, std::uint32_t q, std::int64_t v) {
    if (p <= q && v != 0)
      valeurs.AjouterValeurDebuts(w, p, q, dc, nullptr,
                                  static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -2147483646, 2147483646)), {},
                                  DiagAucun, 1);
  };
  if (AvecMatin || AvecApresMidi) {
    const TFenetreDJ& fenetre = *ctx.FenetreDJ(a, w);
    const std::uint32_t w0 = fenetre.DebutFenetre, w1 = fenetre.FinFenetre;
    if (e[1] != 0) ajouter(d0 + w0, d1, std::int64_t{e[1]} * 4);
    if (e[6] != 0 && w1 != 0) ajouter(d0, d0 + w1 - 1, std::int64_t{e[6]} * 4);
    if (e[3] != 0) ajouter(d0, d1, std::int64_t{e[3]} * 4);
  }
  if (a > 0) ajouter(d0 - pj, d1 - pj, c8 / 2);
  if (a < ctx.Grille.DernierJour) ajouter(d0 + pj, d1 + pj, c8 / 2);
  for (std::size_t k : {1u, 6u, 8u, 3u, 2u, 4u})
    if (o[k] != 0) o[k] = 1;
}

bool TContrainteIncompatibiliteMatiere::ValeursGenantParSemaines(TMotSemaines, const TRepartition& entree,
                                                                TMotSemaines& avec, TRepartition& sortie) const {
  // ValeursGenant writes only through its half-days (AvecMatin, AvecApresMidi) and the weight of
  // the neighbouring days; without them, its values are the amounts entered, made 1s, on the
  // weeks of a paired presence.
  if (AvecMatin || AvecApresMidi || ParametresReglesDe(*ContexteCours()).Poids[8] / 2 != 0) return false;
  avec = 0;
  sortie = {};
  if (Matiere1Genant) avec |= Couple.SemainesMatiere2();
  if (Matiere2Genant) avec |= Couple.SemainesMatiere1();
  sortie = entree;
  for (std::size_t k : {1u, 6u, 8u, 3u, 2u, 4u})
    if (sortie[k] != 0) sortie[k] = 1;
  return true;
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  const auto genant = Couple.Maitre().MatieresGenant();
  Matiere1Genant = matContient(genant, Couple.Matiere1);
  Matiere2Genant = matContient(genant, Couple.Matiere2);
  if (!Matiere1Genant && !Matiere2Genant) return;
  const TMotSemaines w = semaines & Couple.SemainesConcernees;
  CumulerGenant(w, valeurs, FiltreGenant());
  TContexteContraintesCours& ctx = *ContexteCours();
  TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  if (jeu != nullptr && jeu->EvaluationEnCours() != nullptr && jeu->CompterGenantEvaluation(ReferenceCours(ctx.CoursGenant())) &&
      w != 0 && ctx.Etat().Compteurs.CompteurEvaluation > 0)
    --ctx.Etat().Compteurs.CompteurEvaluation;
}

void TContrainteIncompatibiliteMatiere::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteCumulDemiJournee> fin{*this, valeurs, semaines};
  Confronter(valeurs, semaines, 1, {18, 17, 16, 15});
}

void TContrainteIncompatibiliteMatiere::DecrireViolation(std::uint32_t p, std::uint32_t q, std::int32_t valeur,
                                                         std::int32_t seuil, std::uint8_t genre) {
  TContrainteCumulDemiJournee::DecrireViolation(p, q, valeur, seuil, genre);
  Violable.Violation.Mot = genre == 4 ? Couple.ArticlesParGenre[1] : Couple.ArticlesParGenre[0];
}

// ---- Two days.

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TContrainteCoupleMatieres& couple)
    : TContrainteIndirecteCours(TypeDiagnostics::De({DiagMatieresIncompatiblesDeuxJours}),
                                DiagMatieresIncompatiblesJournee, &couple),
      Couple(couple) {}

// The rule holds no intermediate values and reads the domain of a course in the way from the
// context only (never its days' domains): the base's preparation is not made, and its end only
// takes the values' violable away.
void TContrainteDeuxJoursMatiere::Preparer(TValeursPlaces&, TMotSemaines) { JoursMarques = 0; }

void TContrainteDeuxJoursMatiere::DecrireViolation(std::uint32_t p, std::uint32_t q, std::int32_t valeur,
                                                   std::int32_t seuil, std::uint8_t genre) {
  TContrainteIndirecteCours::DecrireViolation(std::min(p, q), std::max(p, q), valeur, seuil, genre);
  Violable.Violation.Mot = Couple.ArticlesParGenre[2];
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const auto genant = Couple.Maitre().MatieresGenant();
  const bool g1 = matContient(genant, Couple.Matiere1), g2 = matContient(genant, Couple.Matiere2);
  if (!g1 && !g2) return;
  // The weeks of a paired presence, read from the words the preparation noted (the weeks written
  // on which the course evaluated has each subject), not week by week.
  const TMotSemaines gardees = semaines & Couple.SemainesConcernees & MotAnnee &
                               ((g1 ? Couple.SemainesMatiere2() : 0) | (g2 ? Couple.SemainesMatiere1() : 0));
  if (gardees == 0) return;
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t reference = ReferenceCours(h);
  TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  if (jeu != nullptr && jeu->EvaluationEnCours() != nullptr && jeu->CompterGenantEvaluation(reference) &&
      ctx.Etat().Compteurs.CompteurEvaluation > 0)
    --ctx.Etat().Compteurs.CompteurEvaluation;
  const std::uint32_t pj = ctx.Grille.PlacesParJour, n = ctx.Grille.NombreJours;
  const std::uint32_t a = ctx.PlaceCours(h);
  if (a >= ctx.Grille.NombrePlaces) return;
  const std::uint32_t c = a / pj;
  JoursMarques |= 1u << c;
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  const std::uint32_t jourSemaine = JourOuvreNumeroRegles(regles, c);
  bool avant = false, apres = false;
  std::uint32_t jourAvant = 0, jourApres = 0;
  if (jourSemaine <= 6) {
    const std::uint32_t precedent = (jourSemaine + 6) % 7, suivant = (jourSemaine + 1) % 7;
    // The week of days wraps around.
    if (regles.JoursOuvres[precedent] && precedent != jourSemaine) {
      jourAvant = NombreJoursOuvresRegles(regles, precedent);
      avant = jourAvant < n;
      if (c > 0) JoursMarques |= 1u << (c - 1);
    }
    if (regles.JoursOuvres[suivant] && suivant != jourSemaine) {
      jourApres = NombreJoursOuvresRegles(regles, suivant);
      apres = jourApres < n;
      if (c + 1 < n) JoursMarques |= 1u << (c + 1);
    }
  }
  const std::uint32_t genants[] = {reference};
  const std::uint32_t m1 = Couple.Matiere1, m2 = Couple.Matiere2;
  DecrireViolation(c * pj, c * pj + pj - 1, -1, -1, 4);
  valeurs.InterdireDebutsSurSemaines(gardees, c * pj, c * pj + pj - 1, ctx.Duree, nullptr, ctx.DomaineGenantCourant(),
                                     DiagMatieresIncompatiblesDeuxJours, 1, true, genants, m1, m2);
  if (avant) {
    DecrireViolation(jourAvant * pj, c * pj + pj - 1, -1, -1, 4);
    valeurs.InterdireDebutsSurSemaines(gardees, jourAvant * pj, jourAvant * pj + pj - 1, 0, nullptr, {},
                                       DiagMatieresIncompatiblesDeuxJours, 1, true, genants, m1, m2);
  }
  if (apres) {
    DecrireViolation(c * pj, jourApres * pj + pj - 1, -1, -1, 4);
    valeurs.InterdireDebutsSurSemaines(gardees, jourApres * pj, jourApres * pj + pj - 1, 0, nullptr, {},
                                       DiagMatieresIncompatiblesDeuxJours, 1, true, genants, m1, m2);
  }
}

void TContrainteDeuxJoursMatiere::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  struct TFin {
    TValeursPlaces& V;
    ~TFin() { V.DefinirViolableCourant(nullptr); }
  } fin{valeurs};
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, n = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7), d = ctx.Duree;
  std::uint32_t marques = JoursMarques;
  // A day without a start free of the unavailability causes is marked too.
  for (std::uint32_t j = 0; j < n; ++j) {
    bool libre = false;
    for (std::uint32_t s = j * pj; s + d <= (j + 1) * pj && !libre; ++s)
      libre = !valeurs.CausesSurSemaines(s, semaines).Rencontre(matCausesJourMarque);
    if (!libre) marques |= 1u << j;
  }
  auto marque = [&](std::uint32_t j) { return (marques >> j & 1) != 0; };
  std::array<std::uint32_t, 7> premiere{}, seconde{};
  std::uint32_t l1 = 0, l2 = 0, j = 0;
  while (j < n && marque(j)) ++j;
  while (j < n && !marque(j)) premiere[l1++] = j++;
  const std::uint32_t arret = j;
  std::int64_t k = static_cast<std::int64_t>(n) - 1;
  while (k >= static_cast<std::int64_t>(arret) && marque(static_cast<std::uint32_t>(k))) --k;
  while (k >= static_cast<std::int64_t>(arret) && !marque(static_cast<std::uint32_t>(k)))
    seconde[l2++] = static_cast<std::uint32_t>(k--);
  const std::int32_t o = l1 < l2 ? 0 : l2 < l1 ? -400 : -200;
  constexpr std::array<std::int32_t, 4> table{0, -10000, -4000, -6000};
  std::array<std::int32_t, 7> total{};
  auto repartir = [&](const std::array<std::uint32_t, 7>& suite, std::uint32_t longueur, std::int32_t decalage) {
    for (std::uint32_t i = 0; i <= longueur / 2 && i < table.size() && longueur > 0; ++i) {
      total[suite[i]] += table[i] + decalage;
      if (i != longueur - 1 - i) total[suite[longueur - 1 - i]] += table[i] + decalage;
    }
  };
  repartir(premiere, l1, o);
  repartir(seconde, l2, -o);
  if (n > 0 && !marque(0)) total[0] += 1000;
  if (n > 0 && !marque(n - 1)) total[n - 1] += 1000;
  for (std::uint32_t jour = 0; jour < n; ++jour)
    if (total[jour] != 0)
      valeurs.AjouterValeurDebutsSurSemaines(semaines, jour * pj, jour * pj + pj - 1, 0, nullptr, total[jour], {},
                                             DiagAucun, 1);
}

// ---- Forbidden successions.

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TContrainteCoupleMatieres& couple)
    : TContrainteIndirecteCours(TypeDiagnostics::De({DiagSuccessionMatiere}), DiagSuccessionMatiere, &couple),
      Couple(couple) {}

void TContrainteSuccessionMatieres::DecrireViolation(std::uint32_t p, std::uint32_t q, std::int32_t valeur,
                                                     std::int32_t seuil, std::uint8_t genre) {
  TContrainteIndirecteCours::DecrireViolation(p, q, valeur, seuil, genre);
  Violable.Violation.Mot = Couple.ArticlesParGenre[3];
}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, a0 = ctx.PlaceCours(h);
  if (a0 >= ctx.Grille.NombrePlaces || !ctx.JourDePlaceAdmis(a0)) return;
  const auto genant = Couple.Maitre().MatieresGenant();
  const bool g1 = matContient(genant, Couple.Matiere1), g2 = matContient(genant, Couple.Matiere2);
  const TMotSemaines w = semaines & Couple.SemainesConcernees;
  if (!g1 && !g2) return;
  const std::uint32_t s = a0 % pj, d0 = a0 - s, a = s + h.Duree, n = ctx.Grille.FacteursPas[1], dc = ctx.Duree;
  DecrireViolation(d0, d0 + pj - 1, -1, -1, 4);
  const std::uint32_t reference = ReferenceCours(h);
  const std::uint32_t genants[] = {reference};
  const std::uint32_t m1 = Couple.Matiere1, m2 = Couple.Matiere2;
  const std::span<const TMotSemaines> domaine = ctx.DomaineGenantCourant();
  if (Couple.ParParties()) {
    PourChaqueSemaine(w, [&](std::int32_t semaine) {
      for (std::uint32_t j = 0; j < dc; ++j) {
        const TContrainteCoupleMatieres::TPresence& e = Couple.PresencePas(semaine, j);
        auto refuser = [&](std::uint32_t t) {
          if (j > t || t >= pj || (t - j < domaine.size() && MotContient(domaine[t - j], semaine))) return;
          valeurs.InterdireUnePlace(semaine, d0 + t - j, DiagSuccessionMatiere, 1, true, genants, m1, m2);
        };
        for (std::uint32_t i = 0; i < n; ++i) {
          if (g1 && e.AMatiere2) {
            DefinirCoursSuccessifs(reference, e.CoursPartie);
            refuser(a + i);
          }
          if (g2 && e.AMatiere1 && i < s) {
            DefinirCoursSuccessifs(e.CoursPartie, reference);
            refuser(s - i - 1);
          }
        }
      }
    });
    return;
  }
  // As the two-days rule: the weeks of each subject from the words the preparation noted.
  const TMotSemaines apres = g1 ? w & MotAnnee & Couple.SemainesMatiere2() : 0;
  const TMotSemaines avant = g2 ? w & MotAnnee & Couple.SemainesMatiere1() : 0;
  if (apres != 0 && a <= pj - 1 && n > 0) {
    DefinirCoursSuccessifs(reference, ctx.Element);
    valeurs.InterdireDebutsSurSemaines(apres, d0 + a, d0 + std::min(a + n - 1, pj - 1), dc, nullptr, domaine,
                                       DiagSuccessionMatiere, 1, true, genants, m1, m2);
  }
  if (avant != 0 && s > 0 && n > 0) {
    DefinirCoursSuccessifs(ctx.Element, reference);
    valeurs.InterdireDebutsSurSemaines(avant, d0 + (s > n ? s - n : 0), d0 + s - 1, dc, nullptr, domaine,
                                       DiagSuccessionMatiere, 1, true, genants, m1, m2);
  }
}

}  // namespace brevanor
