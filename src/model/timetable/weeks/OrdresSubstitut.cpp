/*
 * Carries out the edits of substitution courses as orders that can travel between two ends: move,
 * hole, creation at a place, subject, weeks, study hall, weighting and compaction. The parent
 * class writes and reads the course, then lets each order walk its own fields with one function
 * for both directions. On execution it calls the order's handler and turns a placement refusal
 * into response data, which ExecuterEtRelever throws again for its caller. Handlers share the
 * table's current record, whose position they save and restore. Most edits first split off the
 * weeks not concerned, then write, then compact.
 */
#include "model/timetable/weeks/OrdresSubstitut.h"

#include <algorithm>
#include <cstring>

#include "core/objects/Serialisation.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/CreneauLibre.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreSubstitut, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreSubstitutResultat, TOrdreSubstitut)
BV_DEFINIR_CLASSE(TOrdrePoserSubstitut, TOrdreSubstitutResultat)
BV_DEFINIR_CLASSE(TOrdreTrouerSubstitut, TOrdreSubstitut)
BV_DEFINIR_CLASSE(TOrdreCreerSubstitutPlace, TOrdreSubstitutResultat)
BV_DEFINIR_CLASSE(TOrdreModifierMatiereSubstitut, TOrdreSubstitutResultat)
BV_DEFINIR_CLASSE(TOrdreModifierDomaineSubstitut, TOrdreSubstitut)
BV_DEFINIR_CLASSE(TOrdrePermanenceSubstitut, TOrdreSubstitut)
BV_DEFINIR_CLASSE(TOrdreModifierPonderationSubstitut, TOrdreSubstitut)
BV_DEFINIR_CLASSE(TOrdreCompacterSubstitut, TOrdreSubstitut)

namespace {

constexpr TChaineDeRessource RS_SubstitutNonCreeSansRessource{"OrdresSubstitut_RS_SansRessource",
                                                             "Substitut non créé car sans ressource"};

[[noreturn]] void ordresSubstErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

void ordresSubstEcrireOctet(IFormatter* f, std::uint8_t v) { (void)f->EcrireOctet(v); }
std::uint8_t ordresSubstLireOctet(IFormatter* f) {
  std::uint8_t v = 0;
  if (f->LireOctet(v) != 1) ordresSubstErreurLecture();
  return v;
}
void ordresSubstEcrireCardinal(IFormatter* f, std::uint32_t v) { (void)f->EcrireCardinal(v); }
std::uint32_t ordresSubstLireCardinal(IFormatter* f) {
  std::uint32_t v = 0;
  // Fewer than 4 bytes means that the stream ended inside the value, so the read fails instead of
  // answering a partial number.
  if (f->LireCardinal(v) != 4) ordresSubstErreurLecture();
  return v;
}

// The course record made current in the table's buffer (nil when missing).
TypeCours* ordresSubstCourant(TNetGenre* t, std::uint32_t cours) {
  if (t == nullptr || cours == 0 || !t->AllerA(cours)) return nullptr;
  // This points into the table's own buffer. Moving the table replaces its content, so handlers
  // fetch the record again after calls that may move it.
  return reinterpret_cast<TypeCours*>(t->Article());
}

// The update bracket of the week-by-week timetable, closed in every case.
class TCrochetSubstitut {
 public:
  explicit TCrochetSubstitut(TEmploiDuTempsParSemaine* edt) : Edt(edt) {
    if (Edt != nullptr) Edt->DebutModification();
  }
  ~TCrochetSubstitut() {
    if (Edt != nullptr) Edt->FinModification();
  }
  // A copy would close the same bracket twice.
  TCrochetSubstitut(const TCrochetSubstitut&) = delete;
  TCrochetSubstitut& operator=(const TCrochetSubstitut&) = delete;

 private:
  TEmploiDuTempsParSemaine* Edt;
};

}  // namespace

// ---------------------------------------------------------------------------
// The field walk

void TChampsSubstitut::Cours(std::uint32_t& cours) {
  // Courses travel as idents and become record numbers again on reading. Ident 0 gives 0, which
  // the handlers that need a course refuse.
  if (Lecture) {
    const std::uint32_t ident = ordresSubstLireCardinal(F);
    cours = ident != 0 ? TCours::NumeroDIdent(Ordre.NetBase(), ident) : 0;
  } else {
    ordresSubstEcrireCardinal(F, TCours::GetIdent(Ordre.NetBase(), cours));
  }
}

// The table is chosen by its genre name, and the value on the wire is the ident of the record, not
// its number.
void TChampsSubstitut::Reference(const char* genre, std::uint32_t& numero) {
  if (Lecture)
    numero = Ordre.NumeroDe(genre, ordresSubstLireCardinal(F));
  else
    ordresSubstEcrireCardinal(F, Ordre.IdentDe(genre, numero));
}

void TChampsSubstitut::Cardinal(std::uint32_t& v) {
  if (Lecture)
    v = ordresSubstLireCardinal(F);
  else
    ordresSubstEcrireCardinal(F, v);
}

void TChampsSubstitut::Octet(std::uint8_t& v) {
  if (Lecture)
    v = ordresSubstLireOctet(F);
  else
    ordresSubstEcrireOctet(F, v);
}

void TChampsSubstitut::Domaine(TypeDomaineHebdomadaire& d) {
  if (Lecture)
    fluxemploidutemps::LireDomaine(F, d);
  else
    fluxemploidutemps::EcrireDomaine(F, d);
}

// ---------------------------------------------------------------------------
// The common parent

TEmploiDuTempsParSemaine* TOrdreSubstitut::EmploiDuTempsParSemaine() const {
  return ContexteOrdre != nullptr ? &TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase))
                                  : nullptr;
}

// The outputs are filled even when the answer is false, and some may then be null; use them only
// after true.
bool TOrdreSubstitut::Preparer(TNetBase*& base, TNetGenre*& table, TAccesEmploiDuTemps*& acces,
                               TEmploiDuTempsParSemaine*& edt) const {
  base = NetBase();
  table = TCours::Table(base);
  acces = AccesEmploiDuTemps();
  edt = EmploiDuTempsParSemaine();
  return table != nullptr && table->Curseur() != nullptr && acces != nullptr && edt != nullptr;
}

// Null exactly when the order has no context, as for EmploiDuTempsParSemaine(). A handler that has
// checked edt can therefore dereference this result.
TServicesSubstituts* TOrdreSubstitut::ServicesSubstitut() const {
  return ContexteOrdre != nullptr ? &ServicesSubstituts(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase)) : nullptr;
}

// A refusal is an answer, not an error: it is kept in the order and null is returned, so it
// reaches the caller with the response. Other exceptions pass through. Refusals of an earlier run
// are cleared first.
TResultat* TOrdreSubstitut::Traiter() {
  ErreurFairePlace.reset();
  ErreurSansRessource.reset();
  try {
    return TraiterSubstitut();
  } catch (const EErreurPoseSubstitut& refus) {
    Capturer(refus);
    return nullptr;
  }
}

void TOrdreSubstitut::Capturer(const EErreurPoseSubstitut& refus) {
  // The refusal is rebuilt under its concrete type because the response carries different data for
  // each.
  if (const auto* fp = dynamic_cast<const EErreurPoseSubstitutFairePlace*>(&refus)) {
    ErreurFairePlace.emplace(fp->Genes, fp->Occupation, fp->CoursGenants);
  } else if (dynamic_cast<const EErreurPoseSubstitutSansRessource*>(&refus) != nullptr) {
    ErreurSansRessource.emplace("substitut sans ressource");
  }
}

// Runs the order and gives the caller the exceptions it would have met by placing directly. An
// error result comes before any refusal.
TResultat* TOrdreSubstitut::ExecuterEtRelever() {
  TResultat* resultat = Executer();
  std::optional<EErreurPoseSubstitutFairePlace> fairePlace = std::move(ErreurFairePlace);
  std::optional<EErreurPoseSubstitutSansRessource> sansRessource = std::move(ErreurSansRessource);
  // A moved-from optional still holds a value, so both are reset explicitly; otherwise the order
  // would keep a stale refusal.
  ErreurFairePlace.reset();
  ErreurSansRessource.reset();
  if (resultat != nullptr && resultat->EstErreur()) return resultat;
  if (fairePlace) throw EErreurPoseSubstitutFairePlace(std::move(*fairePlace));
  if (sansRessource) throw EErreurPoseSubstitutSansRessource(std::move(*sansRessource));
  return resultat;
}

void TOrdreSubstitut::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TChampsSubstitut c(*this, f, false);
  // The course comes first for every order, then the fields of the derived class. Reading must
  // follow the same sequence.
  c.Cours(Cours);
  ChampsRequete(c);
}

void TOrdreSubstitut::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TChampsSubstitut c(*this, f, true);
  c.Cours(Cours);
  ChampsRequete(c);
}

void TOrdreSubstitut::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  // One byte announces whether the details of the refusal follow; the reader relies on it to find
  // the next field.
  ordresSubstEcrireOctet(f, ErreurFairePlace ? 1 : 0);
  if (ErreurFairePlace) {
    // Only the low 16 bits travel: 0x00012003 would arrive as 0x2003. A kind that must reach the
    // other end needs a bit within that range.
    const std::uint16_t genes = static_cast<std::uint16_t>(ErreurFairePlace->Genes & 0xFFFFu);
    fluxemploidutemps::EcrireEnsemble(f, &genes, sizeof genes);
    const TypeOctetsOccupation occupation = OccupationEnOctets(ErreurFairePlace->Occupation);
    (void)f->EcrireTampon(occupation.data(), static_cast<std::int32_t>(occupation.size()));
    EcrireCours(f, ErreurFairePlace->CoursGenants);
  }
  // Only the fact is sent. The reader builds the exception with a text of its own.
  ordresSubstEcrireOctet(f, ErreurSansRessource ? 1 : 0);
  TChampsSubstitut c(*this, f, false);
  ChampsReponse(c);
}

void TOrdreSubstitut::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  ErreurFairePlace.reset();
  ErreurSansRessource.reset();
  if (ordresSubstLireOctet(f) != 0) {
    std::uint16_t genes = 0;
    fluxemploidutemps::LireEnsemble(f, &genes, sizeof genes);  // at most 2 bytes
    TypeOctetsOccupation octets{};
    // The bytes left are compared with the fixed size before reading, so a truncated response
    // fails instead of leaving a half-filled occupation.
    if (f->GetTaille() - f->GetPosition() < static_cast<std::int64_t>(octets.size()) ||
        f->LireTampon(octets.data(), static_cast<std::int32_t>(octets.size())) != static_cast<std::int32_t>(octets.size()))
      ordresSubstErreurLecture();
    std::vector<std::uint32_t> cours;
    LireCours(f, cours);  // bounded by the bytes left
    ErreurFairePlace.emplace(genes, OccupationDepuisOctets(octets), std::move(cours));
  }
  if (ordresSubstLireOctet(f) != 0) ErreurSansRessource.emplace("Pose substitut sans ressource");
  TChampsSubstitut c(*this, f, true);
  ChampsReponse(c);
}

std::uint32_t TOrdreSubstitut::IdentDe(const char* genre, std::uint32_t numero) const {
  TNetGenre* t = TableDuGenre(NetBase(), genre);
  std::uint32_t ident = 0;
  // A missing table, number 0 and an unknown number all give ident 0.
  return t != nullptr && numero != 0 && t->IdentDeNumero(numero, ident) ? ident : 0;
}

std::uint32_t TOrdreSubstitut::NumeroDe(const char* genre, std::uint32_t ident) const {
  return TNetQo::NumeroDIdentDe(TableDuGenre(NetBase(), genre), ident);
}

std::uint32_t TOrdreSubstitut::NombrePlaces() const {
  TServicesSubstituts* s = ServicesSubstitut();
  // Without services there are 0 places, so the handlers' test Place >= NombrePlaces() refuses
  // every place.
  return s != nullptr ? NombrePlacesGrilleSubstituts(*s, NetBase()) : 0;
}

// The answer of an order class that does not supply its own handler.
TResultat* TOrdreSubstitut::TraiterSubstitut() { return Creer<TErreurNonImplemente>(); }

// Leaves the course on the kept weeks and moves the others to a copy, so that an edit touches only
// the weeks asked for. A course on {1,2,3,4} with {2,3} kept gives a copy on {1,4}. Null means
// success or nothing to separate.
TResultat* TOrdreSubstitut::SeparerAutresSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& gardees) {
  TEmploiDuTempsParSemaine* edt = EmploiDuTempsParSemaine();
  const TypeDomaineHebdomadaire autres = TCours::GetDomaine(NetBase(), cours) - gardees;
  if (autres.EstVide() || edt == nullptr) return nullptr;
  const TypeDomaineHebdomadaire reste = TCours::GetDomaine(NetBase(), cours) & gardees;
  // Asked before the copy is made, because the answer needed is about the course and its link as
  // they were.
  const bool coherent = TSubstituts::SubstitutCoherent(*edt, cours);
  // The copy is made while the course still has all its weeks; narrowing it first would lose the
  // others if the copy failed.
  if (TSubstituts::DupliquerSubstitut(*edt, cours, autres, 0) == 0)
    return Creer<TErreurCreation>(TableAccesCours, 100u);
  // The course keeps only the weeks changed, and so does its link when it was coherent.
  ILiensSubstitut* liens = ServicesSubstitut()->Liens;
  if (liens != nullptr && coherent && liens->EstSubstitut(cours))
    if (TResultat* r = liens->ModifierDomaineLien(cours, reste)) return r;
  return TSubstituts::ModifierDomaineSubstitut(*edt, cours, reste);
}

// ---------------------------------------------------------------------------
// Move

void TOrdrePoserSubstitut::ChampsRequete(TChampsSubstitut& c) {
  // This sequence is the wire format in both directions, so inserting or swapping a field changes
  // what the other end reads.
  c.Domaine(DomaineRetire);
  c.Domaine(Domaine);
  c.Cardinal(Place);
  c.Cardinal(Duree);
  c.Octet(Forcer);
}

TResultat* TOrdrePoserSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  // Stays 0 when there is nothing to do; it is set only once the move really starts.
  CoursResultat = 0;
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TypeCours avant;
  if (!TCours::Lire(base, Cours, avant)) return Creer<TErreurArticleInexistant>();
  if (Duree == 0 || Place >= NombrePlaces() || !TSubstituts::EstSubstitut(avant.StatutCours))
    return Creer<TErreurArgumentsInvalides>();
  // The weeks that stay at the old place. A course on {1,2,3,4} with {3,4} removed and {5,6}
  // placed leaves a copy on {1,2} and itself becomes {5,6}.
  const TypeDomaineHebdomadaire reste = avant.DomaineCours - DomaineRetire;
  if (Domaine.EstVide()) return nullptr;
  // Same place, same duration and same weeks in the end, for instance {2} removed and placed again
  // on a course of {1,2,3}: no write is needed.
  if (Duree == avant.Duree && Place == avant.Place && (reste | Domaine) == avant.DomaineCours) return nullptr;

  TCrochetSubstitut crochet(edt);
  CoursResultat = Cours;
  // Placement comes before the writes below, so a refusal thrown here leaves the course record as
  // it was. No weeks are borrowed: the course moves itself.
  if (IPlacementSubstitut* placement = ServicesSubstitut()->Placement)
    placement->PlacerEnFaisantPlace(Cours, Domaine, Place, false, {}, 0, Forcer != 0, Duree);
  // The copy has to be taken before the record is rewritten, since it must keep the old place and
  // duration.
  if (!reste.EstVide() && TSubstituts::DupliquerSubstitut(*edt, Cours, reste, 0) == 0)
    return Creer<TErreurCreation>(TableAccesCours, 100u);
  TypeCours* c = ordresSubstCourant(t, Cours);
  if (c == nullptr) return Creer<TErreurArticleInexistant>();
  c->DomaineCours = Domaine;
  c->Duree = Duree;
  c->Place = Place;
  c->Etat = EC_Pose;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  // The course and its relations keep only the weeks placed; its link follows when it was
  // coherent (the other weeks are linked to the copy).
  ILiensSubstitut* liens = ServicesSubstitut()->Liens;
  // Coherent means that the link had exactly the weeks the course had before the move, which is
  // why the saved record is compared.
  if (liens != nullptr && liens->EstSubstitut(Cours) && liens->DomaineDuLien(Cours) == avant.DomaineCours)
    if (TResultat* r = liens->ModifierDomaineLien(Cours, Domaine)) return r;
  if (TResultat* r = TSubstituts::ModifierDomaineSubstitut(*edt, Cours, Domaine)) return r;
  if (TResultat* r = TSubstituts::CompacterSubstitut(*edt, Cours)) return r;
  // Both the weeks taken and the weeks given up can change which temporary cancellations still
  // hold.
  edt->RevaliderAnnulationsTemporaires(Domaine | DomaineRetire);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Hole

void TOrdreTrouerSubstitut::ChampsRequete(TChampsSubstitut& c) {
  // Starting from an empty occupation gives its fields that are not on the wire a known value.
  if (c.EnLecture()) Trou = TypeOccupation{};
  c.Cardinal(Trou.Place);
  c.Cardinal(Trou.Duree);
  c.Domaine(Trou.Domaine);
}

TResultat* TOrdreTrouerSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  Fait = 0;
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TypeCours avant;
  if (Cours == 0 || !TCours::Lire(base, Cours, avant)) return Creer<TErreurArticleInexistant>();
  // Widened to 64 bits so that place plus duration cannot wrap around in the comparisons.
  const std::uint64_t p = avant.Place, l = avant.Duree, h = Trou.Place, hl = Trou.Duree;
  // Nothing to do when the hole misses the course or covers it whole. For a course on steps 10 to
  // 13, a hole starting at 14 misses it and a hole from 10 to 13 covers it; neither makes a part,
  // and Fait stays 0.
  if (h >= p + l || h + hl <= p || (h <= p && h + hl >= p + l)) return nullptr;

  TCrochetSubstitut crochet(edt);
  // Off the grid while the parts are made, so that they may take its place.
  TypeCours* c = ordresSubstCourant(t, Cours);
  // The number of places is one past the last valid place, hence outside the grid.
  c->Place = NombrePlaces();
  c->Etat = EC_NonPlace;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  // Assumed done until a part fails; one failure is enough to bring it back to 0.
  Fait = 1;
  std::uint32_t partie = 0;
  const auto creerPartie = [&](std::uint64_t duree, std::uint64_t place) {
    try {
      const std::uint32_t n =
          TSubstituts::CreerSubstitutPlace(*edt, Cours, Trou.Domaine, false, false, false,
                                           static_cast<std::uint32_t>(duree), static_cast<std::uint32_t>(place), Trou.Domaine);
      if (n == 0) Fait = 0;
      // The highest part number is kept and handed to the removal at the end.
      partie = std::max(partie, n);
    } catch (const EErreurPoseSubstitut&) {
      // A refused part does not stop the other one from being tried.
      Fait = 0;
    }
  };
  // For a course at 10 of duration 4 and a hole at 11 of duration 1, this makes a part of duration
  // 1 at 10.
  if (p < h) creerPartie(h - p, p);
  // In the same example the rest has duration 14 - 12 = 2 and starts at 12.
  if (h + hl < p + l) creerPartie(p + l - (h + hl), h + hl);
  c = ordresSubstCourant(t, Cours);
  if (c == nullptr) return Creer<TErreurArticleInexistant>();
  // The original place comes back before the weeks of the hole are removed, so the weeks outside
  // the hole keep the course where it was.
  c->Place = avant.Place;
  c->Etat = avant.Etat;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  TypeDomaineHebdomadaire restant;
  // The course leaves the weeks of the hole even if a part was refused; Fait tells the caller
  // about that.
  if (!TSubstituts::DeposerSubstitut(*edt, Cours, Trou.Domaine, restant, partie))
    return Creer<TErreurModification>(TableAccesCours, 100u);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Create at a place

void TOrdreCreerSubstitutPlace::ChampsRequete(TChampsSubstitut& c) {
  c.Domaine(DomaineSource);
  c.Domaine(Domaine);
  c.Cardinal(Place);
  c.Cardinal(Duree);
  c.Octet(Forcer);
  c.Octet(EnPermanence);
  c.Octet(SansRessourcesIndisponibles);
}

TResultat* TOrdreCreerSubstitutPlace::TraiterSubstitut() {
  CoursResultat = 0;
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TypeCours source;
  // A course that is 0 or cannot be read means creation without a source: the record starts empty
  // and no relations or link are made.
  const bool avecSource = Cours != 0 && TCours::Lire(base, Cours, source);
  if (Duree == 0 || Place >= NombrePlaces() || Domaine.EstVide() ||
      (avecSource && source.Parente == PC_CoursPere))
    return Creer<TErreurArgumentsInvalides>();

  TCrochetSubstitut crochet(edt);
  IPlacementSubstitut* placement = ServicesSubstitut()->Placement;
  // The resources left out: those in the way or absent there, and with a study hall the
  // source's teachers when it has pupils on the weeks.
  const bool sansIndisponibles = SansRessourcesIndisponibles != 0 && avecSource;
  TListeRessources exclues;
  // Fills the exclusions that apply both to the trial and to the relations copied at the end, so
  // the two carry the same resources.
  if (sansIndisponibles) TSubstituts::RessourcesGeneesPar(*edt, DomaineSource, Domaine, exclues, Cours, Duree, Place);
  // A refusal thrown by the trial comes before the real record exists, so there is no creation to
  // undo.
  if (Forcer == 0 && avecSource && placement != nullptr) {
    // A working course tried at the place first, borrowing the weeks from the source.
    const std::uint32_t essai = placement->CreerCoursTemporaire(Cours, DomaineSource, Duree, Domaine);
    struct TLibere {
      IPlacementSubstitut* P;
      std::uint32_t C;
      ~TLibere() {
        // The working course must go even when the trial is refused. Number 0 means that none was
        // made.
        if (C != 0) P->LibererCoursTemporaire(C);
      }
    } libere{placement, essai};
    // With classes or parts of classes present, a study hall does without the source's teachers;
    // the search avoids listing one twice.
    if (EnPermanence != 0 &&
        (TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, Cours, GenreClasse, Domaine) != 0 ||
         TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, Cours, GenrePartieDeClasse, Domaine) != 0))
      for (std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, Cours, GenreProfesseur, Domaine))
        if (std::find(exclues.begin(), exclues.end(), std::pair<std::uint8_t, std::uint32_t>{GenreProfesseur, p}) == exclues.end())
          exclues.emplace_back(GenreProfesseur, p);
    if (essai != 0) {
      // The exclusions are removed before the placement, otherwise they would count as being in
      // the way.
      TSubstituts::RetirerRessourcesTemporaires(*edt, essai, exclues);
      // The source lends its weeks for the analysis, so that its own resources do not collide with
      // the trial.
      placement->PlacerEnFaisantPlace(essai, Domaine, Place, false, DomaineSource, Cours, false, Duree);
      // With the unavailable resources removed, a trial left without any relation would make an
      // empty course, and is refused.
      if (sansIndisponibles && TRelationCoursRessource::RelationsDuCoursSurDomaine(base, essai, Domaine).empty())
        throw EErreurPoseSubstitutSansRessource(TexteRessource(RS_SubstitutNonCreeSansRessource));
    }
  }

  TypeCours nouveau = avecSource ? source : TCours::Vide(base);
  // Position and ident are cleared so that the new record does not pass for its source.
  nouveau.Position = 0;
  nouveau.Ident = 0;
  // A source that is already a substitution keeps its status and a normal one gives a replacement;
  // the study hall choice below overrides both.
  nouveau.StatutCours = avecSource && source.StatutCours != SC_EnseignementNormal ? source.StatutCours : static_cast<decltype(nouveau.StatutCours)>(SC_Remplacement);
  if (EnPermanence != 0) nouveau.StatutCours = SC_Permanence;
  nouveau.Parente = PC_CoursSimple;
  nouveau.CoursPere = 0;
  nouveau.IdentifiantCours = 0;
  nouveau.Duree = Duree;
  nouveau.Place = Place;
  nouveau.DomaineCours = Domaine;
  nouveau.DomainePotentiel = Domaine;
  nouveau.Periode = PS_SemaineAB;
  nouveau.ChoixSemaine = 3;
  nouveau.Etat = EC_Pose;
  nouveau.Alternance = TCours::Vide(base).Alternance;
  // The creation works on the table's current record, so the new course is copied into that buffer
  // just before.
  std::memcpy(t->Article(), &nouveau, sizeof nouveau);
  if (TResultat* r = acces->CreerCoursCourant()) return r;
  // Read straight after the creation, while the cursor is still on the new record.
  CoursResultat = TypeQo::ArticleCourant(t->Curseur());

  if (avecSource && !DomaineSource.EstVide()) {
    if (TResultat* r = TSubstituts::CopierRelationsCours(*edt, Cours, CoursResultat, DomaineSource, exclues)) return r;
    // The link always starts from the normal course: when the source is itself a substitution, its
    // own normal course is looked up.
    const std::uint32_t normal =
        source.StatutCours == SC_EnseignementNormal ? Cours : TSubstituts::CoursNormal(*edt, Cours);
    // The link carries the source weeks and the course its own. A lesson of week 12 given in week
    // 14 has a link on {12} and a course on {14}.
    if (normal != 0 && !TSubstituts::LierSubstitut(*edt, normal, CoursResultat, DomaineSource))
      return Creer<TErreurCreation>(5u, 100u);
  }
  // A forced placement had no trial, so room is made now, with the real course.
  if (Forcer != 0 && placement != nullptr)
    placement->PlacerEnFaisantPlace(CoursResultat, Domaine, Place, false, {}, 0, true, Duree);
  return TSubstituts::CompacterSubstitut(*edt, CoursResultat);
}

// ---------------------------------------------------------------------------
// Subject

void TOrdreModifierMatiereSubstitut::ChampsRequete(TChampsSubstitut& c) {
  c.Reference("MATIERE", Matiere);
  c.Reference("PROFESSEUR", Professeur);
  c.Domaine(Domaine);
}

TResultat* TOrdreModifierMatiereSubstitut::TraiterSubstitut() {
  if (Cours == 0 || Matiere == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  CoursResultat = 0;
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TNetGenre* matieres = TableDuGenre(base, "MATIERE");
  TNetGenre* profs = TableDuGenre(base, "PROFESSEUR");
  TypeCours avant;
  if (!TCours::Lire(base, Cours, avant) || matieres == nullptr || !matieres->Existe(Matiere) ||
      (Professeur != 0 && (profs == nullptr || !profs->Existe(Professeur))))
    return Creer<TErreurArticleInexistant>();

  // A substitution is changed in place once its other weeks are split off. A normal course is left
  // as it is: a substitution is created over it at the same place for the weeks asked.
  if (avant.StatutCours != SC_EnseignementNormal) {
    CoursResultat = Cours;
    if (TResultat* r = SeparerAutresSemaines(Cours, Domaine)) return r;
  } else {
    TOrdreCreerSubstitutPlace* creation = Creer<TOrdreCreerSubstitutPlace>(ContexteOrdre, NumeroBase);
    TPossede<TOrdreCreerSubstitutPlace> garde(creation);
    creation->Cours = Cours;
    creation->DomaineSource = Domaine;
    creation->Domaine = Domaine;
    creation->Place = avant.Place;
    creation->Duree = avant.Duree;
    TResultat* r = creation->Executer();
    // The refusal of the inner order becomes this order's own, and CoursResultat stays 0.
    if (creation->ErreurFairePlace) {
      ErreurFairePlace = std::move(creation->ErreurFairePlace);
      return nullptr;
    }
    if (creation->ErreurSansRessource) {
      ErreurSansRessource = std::move(creation->ErreurSansRessource);
      return nullptr;
    }
    if (r != nullptr && r->EstErreur()) return r;
    CoursResultat = creation->CoursResultat;
    if (CoursResultat == 0) return Creer<TErreurCreation>(TableAccesCours, 100u);
  }

  TNetGenre* relations = TRelationCoursRessource::Table(base);
  TPositionGardee positionRelations(relations);
  std::uint32_t relationProf = 0;
  if (Professeur != 0) relationProf = TRelationCoursRessource::NumeroRelation(base, CoursResultat, GenreProfesseur, Professeur);
  // With two teachers or more, the subject is set on the relation of the given teacher alone.
  // Otherwise it is set on the course.
  const bool plusieurs =
      TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, CoursResultat, GenreProfesseur, Domaine) >= 2;
  IReferencesEmploiDuTemps* refs = Services() != nullptr ? Services()->References : nullptr;
  TResultat* r = nullptr;
  if (relationProf != 0 && plusieurs) {
    TypeRelationCoursRessource a;
    (void)TRelationCoursRessource::Lire(base, relationProf, a);
    a.Matiere = Matiere;
    if (!ModifierRelationCoursRessource(ContexteOrdre, static_cast<std::int32_t>(NumeroBase), relationProf, a, &r)) return r;
  } else {
    TypeCours* c = ordresSubstCourant(t, CoursResultat);
    if (c == nullptr) return Creer<TErreurArticleInexistant>();
    c->Matiere = Matiere;
    if (TResultat* e = acces->EnregistrerCoursCourant()) return e;
    if (relationProf != 0 && refs != nullptr) {
      TypeRelationCoursRessource a;
      (void)TRelationCoursRessource::Lire(base, relationProf, a);
      // The subject now stands on the course, so the relation is given the empty one and no longer
      // carries a different subject.
      a.Matiere = refs->MatiereVide();
      if (!ModifierRelationCoursRessource(ContexteOrdre, static_cast<std::int32_t>(NumeroBase), relationProf, a, &r))
        return r;
    }
  }
  return TSubstituts::CompacterSubstitut(*edt, CoursResultat);
}

// ---------------------------------------------------------------------------
// Weeks

void TOrdreModifierDomaineSubstitut::ChampsRequete(TChampsSubstitut& c) {
  c.Domaine(Domaine);
}

// Sets the same weeks on the course and on every relation it has, replacing what they had. The
// substitution link is not touched here, so a caller that needs it to follow must change it
// separately.
TResultat* TOrdreModifierDomaineSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  TNetBase* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TypeCours* c = ordresSubstCourant(t, Cours);
  if (c == nullptr) return Creer<TErreurArticleInexistant>();
  if (!TSubstituts::EstSubstitut(c->StatutCours)) return Creer<TErreurArgumentsInvalides>();
  c->DomaineCours = Domaine;
  c->DomainePotentiel = Domaine;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  TPositionGardee positionRelations(relations);
  // Each relation ends on the full set: two relations on {1} and {2} both become {1,2,3} when
  // Domaine is {1,2,3}.
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, Cours)) {
    TypeRelationCoursRessource a;
    if (!TRelationCoursRessource::Lire(base, relation, a)) continue;
    a.DomaineRelation = Domaine;
    TResultat* r = nullptr;
    // The first failure is the answer: the order path undoes the course's write with it.
    if (!ModifierRelationCoursRessource(ContexteOrdre, static_cast<std::int32_t>(NumeroBase), relation, a, &r))
      return r != nullptr ? r : Creer<TErreurModification>(2u, 100u);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Study hall

void TOrdrePermanenceSubstitut::ChampsRequete(TChampsSubstitut& c) {
  c.Domaine(Domaine);
  c.Octet(EnPermanence);
}

TResultat* TOrdrePermanenceSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  // A normal course is refused: only substitutions can become a study hall or leave that state.
  if (!TSubstituts::EstSubstitut(TCours::GetStatut(base, Cours)) || !TCours::Existe(base, Cours))
    return Creer<TErreurArgumentsInvalides>();
  // Comes before the status change so that the copy holding the other weeks keeps the old status.
  if (TResultat* r = SeparerAutresSemaines(Cours, Domaine)) return r;
  TypeCours* c = ordresSubstCourant(t, Cours);
  if (c == nullptr) return Creer<TErreurArticleInexistant>();
  // Zero gives SC_Remplacement whatever substitution status the course had.
  c->StatutCours = EnPermanence != 0 ? SC_Permanence : SC_Remplacement;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  return TSubstituts::CompacterSubstitut(*edt, Cours);
}

// ---------------------------------------------------------------------------
// Weighting

void TOrdreModifierPonderationSubstitut::ChampsRequete(TChampsSubstitut& c) {
  c.Reference("PONDERATION", Ponderation);
  c.Domaine(Domaine);
}

TResultat* TOrdreModifierPonderationSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  TNetBase* base = nullptr;
  TNetGenre* t = nullptr;
  TAccesEmploiDuTemps* acces = nullptr;
  TEmploiDuTempsParSemaine* edt = nullptr;
  if (!Preparer(base, t, acces, edt)) return Creer<TErreurArgumentsInvalides>();
  TNetGenre* ponderations = TableDuGenre(base, "PONDERATION");
  TPositionGardee position(t);
  // The weighting must name an existing record; nothing is split or written before this is
  // checked.
  if (!TCours::Existe(base, Cours) || !TSubstituts::EstSubstitut(TCours::GetStatut(base, Cours)) ||
      ponderations == nullptr || !ponderations->Existe(Ponderation))
    return Creer<TErreurArgumentsInvalides>();
  if (TResultat* r = SeparerAutresSemaines(Cours, Domaine)) return r;
  // Fetched after the split, which can move the table off this course.
  TypeCours* c = ordresSubstCourant(t, Cours);
  if (c == nullptr) return Creer<TErreurArticleInexistant>();
  c->Ponderation = Ponderation;
  if (TResultat* r = acces->EnregistrerCoursCourant()) return r;
  return TSubstituts::CompacterSubstitut(*edt, Cours);
}

// ---------------------------------------------------------------------------
// Compaction

TResultat* TOrdreCompacterSubstitut::TraiterSubstitut() {
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();  // an ident naming nothing
  if (ContexteOrdre == nullptr) return Creer<TErreurArgumentsInvalides>();
  const auto numero = static_cast<std::int32_t>(NumeroBase);
  // While the lock is held this is a success without effect. The lock's own order compacts the
  // substitutions when the last level is released.
  if (CompactageBloque(*ContexteOrdre, numero)) return nullptr;
  TNetBase* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TEmploiDuTempsParSemaine* edt = EmploiDuTempsParSemaine();
  if (t == nullptr || t->Curseur() == nullptr || edt == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TCrochetSubstitut crochet(edt);
  if (Cours == 0 || !TCours::Existe(base, Cours)) return Creer<TErreurArticleInexistant>();
  if (!TSubstituts::EstSubstitut(TCours::GetStatut(base, Cours))) return Creer<TErreurArgumentsInvalides>();
  // A course whose weeks and link disagree is left alone, since merging would give both the same
  // weeks.
  if (!TSubstituts::SubstitutCoherent(*edt, Cours)) return nullptr;
  ILiensSubstitut* liens = ServicesSubstitut()->Liens;
  const std::uint32_t normal = TSubstituts::CoursNormal(*edt, Cours);
  const TypeDomaineHebdomadaire avant = TCours::GetDomaine(base, Cours);
  TypeDomaineHebdomadaire w = avant;
  if (liens != nullptr && normal != 0) {
    // The other courses are listed before any removal, because removing one changes the links
    // being walked.
    std::vector<std::uint32_t> autres;
    liens->PourChaqueSubstitut(normal, TypeDomaineHebdomadaire::AnneeEntiere(),
                               [&](std::uint32_t x, const TypeDomaineHebdomadaire&) {
                                 if (x != Cours) autres.push_back(x);
                                 return true;
                               });
    for (std::uint32_t x : autres) {
      if (!TCours::Existe(base, x) || !TSubstituts::SubstitutsIdentiques(*edt, Cours, x)) continue;
      // The weeks are read before the course is removed. A course on {3} with an identical one on
      // {4,5} ends on {3,4,5}.
      w = w | TCours::GetDomaine(base, x);
      if (!TSubstituts::SupprimerSubstitut(*edt, x, Cours)) return Creer<TErreurSuppression>(TableAccesCours, 108u);
    }
  }
  // No identical course added weeks, so nothing is written.
  if (w == avant) return nullptr;
  if (TResultat* r = TSubstituts::ModifierDomaineSubstitut(*edt, Cours, w)) return r;
  // The link takes the merged weeks too, which keeps the course coherent for the next compaction.
  if (liens != nullptr && liens->EstSubstitut(Cours)) return liens->ModifierDomaineLien(Cours, w);
  return nullptr;
}

// Only the concrete orders are registered; the shared parents TOrdreSubstitut and
// TOrdreSubstitutResultat are left out. A new concrete order needs its line here.
void InitialiserOrdresSubstitut() {
  EnregistrerClasse(TOrdrePoserSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdreTrouerSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdreCreerSubstitutPlace::ClasseStatique());
  EnregistrerClasse(TOrdreModifierMatiereSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdreModifierDomaineSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdrePermanenceSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdreModifierPonderationSubstitut::ClasseStatique());
  EnregistrerClasse(TOrdreCompacterSubstitut::ClasseStatique());
}

}  // namespace brevanor
