/*
 * Runs the checks over a base's resources or its courses and keeps the failures they raise. A run
 * empties the failures, rereads settings and zone sets from the source, frees what a former run
 * left, then prepares and checks its elements one by one. The variant, cursor and count held here
 * are shared state: progress, the choice of zone set and the related resources all depend on them.
 * Without a collector a run stops at the first failure and leaves its elements and state in place,
 * so the failure can still be read; the next run clears them.
 */
#include "engine/verifier/Verificateur.h"

#include <algorithm>
#include <stdexcept>

#include "engine/verifier/ClasseMatiere.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/DomainesFrequence.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/VerificateurAcces.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

namespace {

// Used to recognise a weight rule in a set. The sets that EnsembleComplet and TesterContraintes
// submit hold only 33 to 35 of this range.
constexpr TypeDiagnostics verificateurPoids = TypeDiagnostics::Intervalle(33, 36);
constexpr TypeDiagnostics verificateurIndisponibilites =
    TypeDiagnostics::De({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                         DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours, DiagChoixSemaineCours,
                         DiagIndisponibiliteDureRessource, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement});
constexpr TypeDiagnostics verificateurMaxima = TypeDiagnostics::Intervalle(4, 6);
constexpr TypeDiagnostics verificateurDemiPension =
    TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses});
constexpr TypeDiagnostics verificateurRetires = TypeDiagnostics::Intervalle(7, 11) | TypeDiagnostics::De({26, 27});

TPossede<TTableauIndices> verificateurListe() { return CreerPossede<TTableauIndices>(16); }

}  // namespace

// The kind word is computed from the full set, not from the reduced one. The variant is the
// verifier's at the moment of the failure, so a run must set its state before its checks raise
// anything; without a verifier it is 0. The five lists exist from the start, which lets
// NoterCoursEchec use them without a null test.
TVEchec::TVEchec(TVerificateur* verificateur, TypeDiagnostics ensemble)
    : TVElementDeVerificateur(verificateur, genrev::Echecs),
      Ensemble(ensemble),
      EnsembleReduit(Reduire(ensemble)),
      TypeEchec(TypeDeEnsemble(ensemble)),
      Variante(verificateur != nullptr ? verificateur->Variante() : variantev::Aucune),
      Cours(verificateurListe()),
      Parties(verificateurListe()),
      RessourcesLiees(verificateurListe()),
      Contraintes(verificateurListe()),
      Matieres(verificateurListe()) {}

TVEchec::~TVEchec() = default;

TypeDiagnostics TVEchec::Reduire(TypeDiagnostics ensemble) { return ensemble - verificateurRetires; }

// Each family adds its own power of two, so the sum works as a bit mask and is never 0. A set with
// a maximum (4 to 6) and the worked half-day rule gives 1 + 16 + 32 = 49; one with a weight and an
// unavailability gives 4 + 2 = 6. TVerificateurAcces files its collected copies under this word.
std::uint32_t TVEchec::TypeDeEnsemble(TypeDiagnostics e) {
  std::uint32_t t = e.Rencontre(verificateurPoids) ? 4u : 1u;
  if (e.Rencontre(verificateurIndisponibilites)) t += 2;
  if (e.Rencontre(verificateurMaxima)) t += 16;
  if (e.Contient(DiagDemiJourneeTravaillee)) t += 32;
  if (e.Contient(DiagPlageHoraireGarantie)) t += 64;
  if (e.Contient(DiagJoursEcourtesGarantis)) t += 128;
  if (e.Rencontre(verificateurDemiPension)) t += 256;
  if (e.Contient(DiagRecreation)) t += 512;
  return t;
}

// Replaces what the two lists held. Null entries are skipped, and a class part of 0 means that the
// course has none to note.
void TVEchec::NoterCoursEchec(const TVListe& liste) {
  Cours->Vider();
  Parties->Vider();
  for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
    const auto* c = static_cast<const TVCoursZonal*>(liste.Element(i));
    if (c == nullptr) continue;
    (void)Cours->Inserer(c->Numero);
    if (c->PartieClasse != 0) (void)Parties->Inserer(c->PartieClasse);
  }
}

// Row 0 of Valeurs holds the use of each week, then h, which both weeks must take, then q, which
// the two remainders cover together. With capacities 10 and 8 and values 6, 5, 2, 3, the spare
// room is 4 and 3; after h, 2 + 1 remain, which just covers q = 3, so the answer is true. With q =
// 4 it is false. The 64-bit arithmetic lets a difference go below 0 instead of wrapping as
// unsigned.
bool TVEchec::EstCouvert(std::int32_t capaciteA, std::int32_t capaciteB) const {
  const std::int64_t a = std::int64_t{capaciteA} - Valeurs[0][0];
  const std::int64_t b = std::int64_t{capaciteB} - Valeurs[0][1];
  const std::int64_t h = Valeurs[0][2];
  const std::int64_t q = Valeurs[0][3];
  if (a < 0 || b < 0) return false;
  if (std::min(a, b) - h < 0) return false;
  return std::max<std::int64_t>(0, a - h) + std::max<std::int64_t>(0, b - h) - q >= 0;
}

TVerificateur::TVerificateur(std::uint32_t base) : TVElementDe(nullptr, genrev::Verificateur), NumeroBase(base) {}

TVerificateur::~TVerificateur() {
  // The failures and resources point at the zone sets: they go first.
  CoursSession.reset();
  Echecs.Vider();
  PoolContraintes.Vider();
  PoolSalles.Vider();
  PoolProfesseurs.Vider();
  PoolClasses.Vider();
  PoolZones.Vider();
}

TVPool* TVerificateur::ListeDuGenre(std::int32_t genre) {
  switch (genre) {
    case genrev::Zones: return &PoolZones;
    case genrev::Classes: return &PoolClasses;
    case genrev::Professeurs: return &PoolProfesseurs;
    case genrev::Salles: return &PoolSalles;
    case genrev::Inutilise: return &PoolInutilise;
    case genrev::ContraintesMatiere: return &PoolContraintes;
    case genrev::Echecs: return &Echecs;
    default: return nullptr;
  }
}

// The sub-index plays no part. A known diagnostic whose maximum is 0xFFFFFFFF still answers true,
// but with active false: the return value tells whether the diagnostic is one of the three, active
// whether there is a limit to respect.
bool TVerificateur::LireLimite(std::uint32_t diagnostic, std::int32_t, std::uint32_t& valeur, bool& active) {
  switch (diagnostic) {
    case DiagPoidsPedagogiquesJournee: valeur = Grille.PoidsJournee; break;
    case DiagPoidsPedagogiquesMatin: valeur = Grille.PoidsMatin; break;
    case DiagPoidsPedagogiquesSoir: valeur = Grille.PoidsApresMidi; break;
    default:
      valeur = 0xFFFFFFFFu;
      active = false;
      return false;
  }
  active = valeur != 0xFFFFFFFFu;
  return true;
}

void TVerificateur::LireParametresGrille(const TReglagesGrilleVerificateur& r) {
  TParametresVerificateur& g = Grille;
  g.PasParJour = r.PasParJour;
  g.DernierJour = r.DernierJour;
  g.DernierePlace = r.DernierePlace;
  g.PlaceInterClasse[0] = r.PlaceInterClasse[0];
  g.PlaceInterClasse[1] = r.PlaceInterClasse[1];
  // Turns a maximum in hours into places: 6 hours at 2 places per hour give 12. A setting of 0
  // becomes the "no maximum" mark 0xFFFFFFFF, and a real product is capped one below it, so that a
  // huge maximum cannot be read as none.
  const auto poids = [&r](std::uint32_t v) {
    const std::uint64_t p = std::uint64_t{v} * r.PlacesParHeure;
    return v == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(std::min<std::uint64_t>(p, 0xFFFFFFFEu));
  };
  g.PoidsMatin = poids(r.PoidsMatin);
  g.PoidsApresMidi = poids(r.PoidsApresMidi);
  g.PoidsJournee = poids(r.PoidsJournee);
  g.JourneesTravaillees = 0;
  g.DemiJourneesTravaillees = 0;
  // The bound of 7 keeps the index inside the two day arrays whatever DernierJour holds.
  for (std::int32_t d = 0; d <= r.DernierJour && d < 7; ++d) {
    const bool m = r.MatinTravaille[static_cast<std::size_t>(d)], a = r.ApresMidiTravaille[static_cast<std::size_t>(d)];
    if (m && a) ++g.JourneesTravaillees;
    if (m != a) ++g.DemiJourneesTravaillees;
  }
  // Until here the counter holds only the days with a single worked half. Four full days and one
  // worked morning give 1 + 2 x 4 = 9 half-days.
  g.DemiJourneesTravaillees += 2 * g.JourneesTravaillees;
  g.DemiPensionActive = r.DemiPensionActive;
  // Both bounds start at a mark that the loop can only move inwards. The result is the window
  // shared by the services in use: with 10 to 14 and 12 to 16, the latest start is 12 and the
  // earliest end is 14.
  g.FinDemiPensionAuPlusTot = 0xFFFFFFFFu;
  g.DebutDemiPensionAuPlusTard = 0;
  if (r.DemiPensionActive) {
    for (const auto& service : r.Services) {
      if (!service.EnService) continue;
      g.DebutDemiPensionAuPlusTard = std::max(g.DebutDemiPensionAuPlusTard, service.Debut);
      g.FinDemiPensionAuPlusTot = std::min(g.FinDemiPensionAuPlusTot, service.Fin);
    }
  }
  // A bound still at its mark takes the general setting. This covers an inactive half-board and
  // one with no service in use.
  if (g.FinDemiPensionAuPlusTot == 0xFFFFFFFFu) g.FinDemiPensionAuPlusTot = r.FinGenerale;
  if (g.DebutDemiPensionAuPlusTard == 0) g.DebutDemiPensionAuPlusTard = r.DebutGeneral;
}

void TVerificateur::AffecterRappels(TRappelProgression progression, TRappelInterruption interruption) {
  Progression = std::move(progression);
  Interruption = std::move(interruption);
}

// The course check was made over the former source's courses, so it goes with that source. Setting
// the same source again keeps it, which matters because the caller sets the source before each
// run.
void TVerificateur::FixerSourceRessources(ISourceRessourcesVerificateur* source) {
  if (source != Source) CoursSession.reset();
  Source = source;
}

// With no source, or one that gives no settings, the current parameters and zone sets stay as they
// are.
void TVerificateur::RelireReglages() {
  if (Source == nullptr) return;
  TReglagesBaseVerificateur r;
  if (!Source->LireReglages(r)) return;
  LireParametresGrille(r.Grille);
  // Set apart because LireParametresGrille does not touch the place-level settings.
  Grille.GrilleMoteur = r.Moteur;
  ConstruireZones(r.Zones);
}

// Creates all the resources of the run first, then walks through their pool. A genre other than 0,
// 2 or 4, an unknown number or an empty list makes a run of no elements, which reports 100 and
// answers true. A number of 0 asks for all the resources of the genre.
bool TVerificateur::ParcourirRessources(std::uint8_t genre, std::uint8_t variante, std::uint32_t numero,
                                       TVerificateurAcces* collecteur) {
  ViderEchecs();
  RelireReglages();
  TerminerParcours();
  std::int32_t genreListe = -1;
  switch (genre) {
    case 0: genreListe = genrev::Professeurs; break;
    case 2: genreListe = genrev::Classes; break;
    case 4: genreListe = genrev::Salles; break;
    default: break;
  }
  std::int32_t nombre = 0;
  if (genreListe >= 0) {
    if (Source == nullptr) throw std::runtime_error("TVerificateur.ParcourirRessources : aucune source pour cette base");
    std::vector<std::uint32_t> numeros;
    if (numero != 0) {
      if (Source->Existe(genre, numero)) numeros.push_back(numero);
    } else {
      numeros = Source->Ressources(genre);
    }
    // The variant is passed as an argument here because the run state is still at Aucune until the
    // creation is over.
    for (std::uint32_t n : numeros) {
      if (n == 0) continue;
      (void)CreerRessource(variante, genre, n);
      ++nombre;
    }
  }
  GenreParcours = static_cast<std::uint8_t>(genreListe < 0 ? 0 : genreListe);
  // The count must be known before the first progress call, which divides by it. An empty run
  // keeps the variant at Aucune, so that its 100 is passed on unchanged.
  FixerEtatParcours(nombre > 0 ? variante : variantev::Aucune, -1, nombre);
  if (nombre == 0) {
    SignalerProgressionVerification(100);
    return true;
  }
  SignalerProgressionVerification(0);
  bool reponse = true;
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (ElementSuivant(GenreParcours, curseur, e)) {
    CurseurParcours = curseur;
    auto* r = static_cast<TVRessource*>(e);
    // A resource whose preparation answers false is passed over: it counts for progress but not as
    // a failure.
    if (r->Preparer()) {
      if (r->Verifier()) {
        r->Vider();
      } else {
        SignalerProgressionVerification(0);
        // Returning here skips TerminerParcours, so that DernierEchec can still give the failure
        // to the caller.
        if (collecteur == nullptr) return false;
        (void)collecteur->EchecCourant();  // the collector files the copy
        r->Vider();
        // The collector has its own copy by now, so the list can be emptied before the next
        // resource.
        ViderEchecs();
        reponse = false;
      }
    }
    SignalerProgressionVerification(0);
    // An interruption answers for the elements checked so far and leaves the run state set; the
    // next run ends it.
    if (Interrompu()) return reponse;
  }
  TerminerParcours();
  return reponse;
}

// Follows the same steps as ParcourirRessources, but one check object serves all the courses in
// turn. A missing source raises even before the list is asked for.
bool TVerificateur::ParcourirCours(std::uint32_t numero, TVerificateurAcces* collecteur) {
  ViderEchecs();
  if (Source == nullptr) throw std::runtime_error("TVerificateur.ParcourirCours : aucune source pour cette base");
  RelireReglages();
  TerminerParcours();
  const std::vector<std::uint32_t> liste = Source->CoursAVerifier(numero);
  const auto nombre = static_cast<std::int32_t>(liste.size());
  FixerEtatParcours(nombre > 0 ? variantev::Cours : variantev::Aucune, -1, nombre);
  if (nombre == 0) {
    SignalerProgressionVerification(100);
    return true;
  }
  SignalerProgressionVerification(0);
  const bool demiPension = Grille.DemiPensionActive;
  const bool interClasse = Grille.PlaceInterClasse[0] != 0 || Grille.PlaceInterClasse[1] != 0;
  bool reponse = true;
  for (std::int32_t i = 0; i < nombre; ++i) {
    CurseurParcours = i;
    // The source is moved to the course first, since the check object reads whichever course its
    // source stands on. A course the source cannot reach is passed over.
    if (Source->PositionnerCours(liste[static_cast<std::size_t>(i)])) {
      // Made late because TerminerParcours, called above, may just have dropped the one of a
      // former run.
      if (!CoursSession) CoursSession = std::make_unique<TVCoursDeSessionCours>(this, Source->SourceCours());
      if (CoursSession->Preparer() && !CoursSession->Verifier(demiPension, interClasse)) {
        SignalerProgressionVerification(0);
        if (collecteur == nullptr) return false;
        (void)collecteur->EchecCourant();  // the collector files the copy
        ViderEchecs();
        reponse = false;
      }
    }
    SignalerProgressionVerification(0);
    if (Interrompu()) return reponse;
  }
  TerminerParcours();
  return reponse;
}

// The variant picks a specialised class only for teachers (0) and classes (2); rooms (4) have a
// single form. Any other genre gives null.
TVRessource* TVerificateur::CreerRessource(std::uint8_t variante, std::uint8_t genre, std::uint32_t numero) {
  switch (genre) {
    case 0:
      if (variante == variantev::ProfesseursAvecService) return CreerElement<TVProfesseurAvecService>(this, numero);
      return CreerElement<TVProfesseur>(this, numero);
    case 2:
      if (variante == variantev::ClassesMatieres) return CreerElement<TVClasseMatiere>(this, numero);
      if (variante == variantev::ClassesAvecEquipe) return CreerElement<TVClasseAvecEquipe>(this, numero);
      return CreerElement<TVClasse>(this, numero);
    case 4: return CreerElement<TVSalle>(this, numero);
    default: return nullptr;
  }
}

std::int32_t TVerificateur::GenreRessourcesLiees() const {
  if (VarianteCourante == variantev::ProfesseursAvecService) return genrev::Classes;
  if (VarianteCourante == variantev::ClassesMatieres || VarianteCourante == variantev::ClassesAvecEquipe)
    return genrev::Professeurs;
  return -1;
}

// Moves the cursor on by one related resource. The variant with a team has related teachers, but
// they are not walked through here, so it gets false and a reset cursor like the variants that
// have none.
bool TVerificateur::RessourceLieeSuivante() {
  if (VarianteCourante != variantev::ProfesseursAvecService && VarianteCourante != variantev::ClassesMatieres) {
    CurseurLiee = -1;
    return false;
  }
  TVElementDe* e = nullptr;
  return ElementSuivant(GenreRessourcesLiees(), CurseurLiee, e);
}

TVRessource* TVerificateur::RessourceLieeCourante() {
  const std::int32_t g = GenreRessourcesLiees();
  // The test on the cursor is needed because position -1 means the last element of a pool, as
  // DernierEchec uses it, and not "none".
  if (g < 0 || CurseurLiee < 0) return nullptr;
  return static_cast<TVRessource*>(ElementDuGenre(g, CurseurLiee));
}

// A null resource, or one of another kind than the variant relates to, resets the cursor.
void TVerificateur::FixerRessourceLiee(const TVRessource* r) {
  CurseurLiee = r != nullptr && r->GenreElement() == GenreRessourcesLiees() ? r->PositionElement() : -1;
}

// The cursor is reset too, since its position would point into an emptied pool.
void TVerificateur::ViderRessourcesLiees() {
  CurseurLiee = -1;
  if (VarianteCourante == variantev::ProfesseursAvecService) PoolClasses.Vider();
  if (VarianteCourante == variantev::ClassesAvecEquipe || VarianteCourante == variantev::ClassesMatieres)
    PoolProfesseurs.Vider();
}

// The zone sets are left out on purpose: a run rebuilds them in RelireReglages before it calls
// TerminerParcours, and would otherwise lose them.
void TVerificateur::ViderElements() {
  CoursSession.reset();
  Echecs.Vider();
  PoolClasses.Vider();
  PoolProfesseurs.Vider();
  PoolSalles.Vider();
  PoolContraintes.Vider();
}

void TVerificateur::TerminerParcours() {
  if (VarianteCourante != variantev::Aucune) ViderElements();
  FixerEtatParcours(variantev::Aucune, -1, 0);
  CurseurLiee = -1;
}

// Rooms are held to occupation and unavailabilities only. Teachers add the maxima and the three
// guarantees, and classes add the weights 33 to 35 to the teachers' set.
TypeDiagnostics TVerificateur::EnsembleComplet(std::int32_t genre) const {
  const TypeDiagnostics occupation =
      TypeDiagnostics::De({DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource, DiagOccupe});
  const TypeDiagnostics professeur =
      occupation | verificateurMaxima |
      TypeDiagnostics::De({DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagJoursEcourtesGarantis});
  switch (genre) {
    case genrev::Professeurs: return professeur;
    case genrev::Classes: {
      TypeDiagnostics c = professeur | TypeDiagnostics::Intervalle(33, 35);
      // For classes, this rule applies only in the variant by subject.
      if (VarianteCourante != variantev::ClassesMatieres) c.Exclure(DiagPlageHoraireGarantie);
      return c;
    }
    case genrev::Salles: return occupation;
    default: return TypeDiagnostics{};
  }
}

// Checks the full set first, then looks for the narrowest combination that explains a failure. A
// kind without rules passes at once. When all the families apply, a class can need 1 + 3 + 12 x 4
// = 52 zone checks, so the early exits matter.
bool TVerificateur::TesterContraintes(TVTypeFrequenceDomaine& domaine) {
  const std::int32_t genre = domaine.Ressource()->GenreElement();
  const TypeDiagnostics complet = EnsembleComplet(genre);
  if (complet.EstVide()) return true;
  TVZones* zones = ZonesCourantes();
  if (zones == nullptr) throw std::runtime_error("TVerificateur.TesterContraintes : aucun ensemble de zones");
  TypeDiagnostics tenu;
  // One zone check; `tenu` takes the part of the set that applies to the resource.
  const auto tester = [&](TypeDiagnostics ensemble) {
    tenu = ensemble;
    return zones->Verifier(ensemble, domaine, tenu);
  };
  // A class that passes with its weights must also pass without them. If that second check fails,
  // the cascade below starts from the set without weights.
  if (tester(complet)) {
    if (genre != genrev::Classes || !tenu.Rencontre(verificateurPoids)) return true;
    if (tester(tenu - verificateurPoids)) return true;
  }
  // Copied because each later check overwrites `tenu`, while the cascade must go on asking which
  // families applied to this resource.
  const TypeDiagnostics f = tenu;
  constexpr TypeDiagnostics h = TypeDiagnostics::De({DiagIndisponibiliteDureRessource});
  constexpr TypeDiagnostics c = TypeDiagnostics::De({DiagIndisponibiliteCours});
  const TypeDiagnostics occupe = TypeDiagnostics::De({DiagOccupe});
  for (TypeDiagnostics e : {occupe, occupe | h, occupe | c})
    if (!tester(e)) return false;
  // For a room, occupation with both unavailabilities is the full set, which has already failed,
  // so nothing is left to narrow.
  if (genre == genrev::Salles) return false;
  // A family and its three companions: alone, with the resources' unavailabilities, with
  // the courses', with both.
  const auto famille = [&](TypeDiagnostics x) {
    for (TypeDiagnostics e : {x, x | h, x | c, x | h | c})
      if (!tester(e)) return false;
    return true;
  };
  const TypeDiagnostics poids = TypeDiagnostics::Intervalle(33, 35);
  const TypeDiagnostics ecourtes = TypeDiagnostics::De({DiagJoursEcourtesGarantis});
  const TypeDiagnostics demi = TypeDiagnostics::De({DiagDemiJourneeTravaillee});
  const TypeDiagnostics plages = TypeDiagnostics::De({DiagPlageHoraireGarantie});
  const bool avecMaxima = f.Rencontre(verificateurMaxima);
  const bool avecEcourtes = f.Rencontre(ecourtes);
  const bool avecDemi = f.Rencontre(demi);
  // The order of the families decides which failure is reported, because the first one to fail
  // ends the cascade. A combination is tried only after its members have passed alone, and only if
  // all of them applied.
  if (f.Rencontre(verificateurPoids) && !famille(poids)) return false;
  if (avecMaxima && !famille(verificateurMaxima)) return false;
  if (avecEcourtes) {
    if (!famille(ecourtes)) return false;
    if (avecMaxima && !famille(verificateurMaxima | ecourtes)) return false;
  }
  if (avecDemi) {
    if (!famille(demi)) return false;
    if (avecMaxima && !famille(demi | verificateurMaxima)) return false;
    if (avecEcourtes && !famille(demi | ecourtes)) return false;
    if (avecMaxima && avecEcourtes && !famille(demi | verificateurMaxima | ecourtes)) return false;
  }
  if (f.Rencontre(plages)) {
    if (!famille(plages)) return false;
    if (avecDemi && !famille(plages | demi)) return false;
    if (avecMaxima && !famille(plages | verificateurMaxima)) return false;
    if (avecEcourtes && !famille(plages | ecourtes)) return false;
  }
  // Reached when all the narrower sets passed: the failure of the full set still stands.
  return false;
}

TVEchec* TVerificateur::DernierEchec() { return static_cast<TVEchec*>(ElementDuGenre(genrev::Echecs, -1)); }

// Takes the failure out of the pool and hands its ownership to the caller; null when there is
// none.
std::unique_ptr<TVEchec> TVerificateur::ExtraireDernierEchec() {
  if (Echecs.Nombre() == 0) return nullptr;
  return std::unique_ptr<TVEchec>(static_cast<TVEchec*>(Echecs.Extraire(Echecs.Nombre() - 1).release()));
}

void TVerificateur::AjouterEchec(std::unique_ptr<TVEchec> echec) {
  std::unique_ptr<TVElementDe> e(std::move(echec));
  (void)AjouterAuGenre(genrev::Echecs, e);  // the verifier always keeps failures
}

void TVerificateur::OublierDernierEchec() {
  if (Echecs.Nombre() > 0) Echecs.Supprimer(Echecs.Nombre() - 1);
}

// Failures point at the zone sets, so they are emptied first. The plain set must be made before
// the subject one, because ZonesCourantes finds them by position.
void TVerificateur::ConstruireZones(const TGrilleZones& grille) {
  Echecs.Vider();
  PoolZones.Vider();
  CreerElement<TVZones>(this)->Construire(grille);
  CreerElement<TVZonesMatiere>(this)->Construire(grille);
}

// Position 0 is the plain set and -1 the last one made, the subject set.
TVZones* TVerificateur::ZonesCourantes() {
  const std::int32_t position = VarianteCourante == variantev::ClassesMatieres ? -1 : 0;
  return static_cast<TVZones*>(ElementDuGenre(genrev::Zones, position));
}

bool TVerificateur::DepasseCapaciteMinimale(std::uint32_t duree) {
  const TVZones* z = ZonesCourantes();
  if (z == nullptr) return false;
  const std::uint32_t c = z->PlusPetiteCapacite();
  return c != 0 && c < duree;
}

// Days with a single worked half are used up first; each further half-day taken costs a whole day.
// With 9 worked half-days in 4 full days, d is 1: taking 1 leaves 8, while taking 3 costs 1 + 2 x
// 2 = 5 and leaves 4. The result never falls below 0 for a count that exceeds the week.
std::int32_t TVerificateur::DemiJourneesOuvreesRestantes(std::int32_t n) const {
  const std::int32_t w = Grille.DemiJourneesTravaillees;
  if (n == 0) return w;
  const std::int32_t d = std::max(0, w - 2 * Grille.JourneesTravaillees);
  if (d < n) n = 2 * n - d;
  return n > w ? 0 : w - n;
}

// During a run the argument only says "not finished" and the cursor gives the figure: on the
// second of 4 elements it reports 2 x 100 / 4 = 50. Before the first element, outside a run or at
// 100, the argument is passed on as given.
void TVerificateur::SignalerProgressionVerification(std::int32_t p) const {
  if (!Progression) return;
  if (VarianteCourante != variantev::Aucune && p < 100 && NombreElements > 0 && CurseurParcours >= 0 &&
      CurseurParcours < NombreElements) {
    Progression((CurseurParcours + 1) * 100 / NombreElements);
    return;
  }
  Progression(p);
}

}  // namespace brevanor
