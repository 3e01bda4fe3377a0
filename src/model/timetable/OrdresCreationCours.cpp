/*
 * Creates batches of identical courses and single child courses inside a father, and cuts
 * durations into day-sized pieces. Requests and replies pass through paired Serialiser and
 * Deserialiser methods that turn record numbers into idents and back; an ident without a record
 * sets IdentInconnu, on which Traiter refuses before writing. Both Traiter methods check their
 * arguments, fill the course table's record buffer and let the timetable access create or save the
 * current record. That buffer is shared, so a course must be made current with AllerA before it is
 * edited. On failure they return the error and leave earlier writes to the order path's rollback.
 */
#include "model/timetable/OrdresCreationCours.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreCreerCoursSimples, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreCreerCoursFils, TOrdreEmploiDuTemps)

namespace {

// ---- Wire helpers

[[noreturn]] void creationErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

// LireCardinal answers the number of bytes it read, so anything but 4 means a cut stream and
// throws instead of passing on a half-read value.
std::uint32_t creationLireCardinal(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) creationErreurLecture();
  return v;
}

// Signed values use the same 4-byte read and are reinterpreted: 0xFFFFFFFF comes back as -1, which
// the range checks of Traiter then refuse.
std::int32_t creationLireEntier(IFormatter* f) { return static_cast<std::int32_t>(creationLireCardinal(f)); }

// A record of the kind by ident; 0 for 0. A non-zero ident naming nothing reads as 0 and
// marks the order.
std::uint32_t creationNumeroDIdent(TNetBase* base, const char* genre, std::uint32_t ident, bool& inconnu) {
  // Zero stands for no reference and leaves the flag alone. The flag is raised here but not
  // lowered, so one flag can gather several reads, and the caller must clear it before the first.
  if (ident == 0) return 0;
  TNetGenre* t = TableDuGenre(base, genre);
  std::uint32_t numero = 0;
  if (t == nullptr || !t->NumeroDIdent(ident, numero) || numero == 0) {
    inconnu = true;
    return 0;
  }
  return numero;
}

// The way back from creationNumeroDIdent, for the sending side: a missing table, a number of 0 or
// a record without ident each give 0, with no error raised.
std::uint32_t creationIdentDe(TNetBase* base, const char* genre, std::uint32_t numero) {
  TNetGenre* t = TableDuGenre(base, genre);
  std::uint32_t ident = 0;
  return t != nullptr && numero != 0 && t->IdentDeNumero(numero, ident) ? ident : 0;
}

// Same rule as creationNumeroDIdent, except that TCours does the lookup and the ident is taken
// from the stream here.
std::uint32_t creationLireCours(TNetBase* base, IFormatter* f, bool& inconnu) {
  const std::uint32_t ident = creationLireCardinal(f);
  if (ident == 0) return 0;
  const std::uint32_t cours = TCours::NumeroDIdent(base, ident);
  if (cours == 0) inconnu = true;
  return cours;
}

// ---- Checks


// A resource (genre, number) that exists: the class services answer for every genre when
// installed, else the table of the genre.
bool creationRessourceExiste(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // The bound comes first because resource numbers and genres arrive from the request unchecked;
  // number 0 is not a resource.
  if (numero == 0 || genre >= NombreGenresRessources) return false;
  if (genre >= GenreGroupe && genre <= GenrePartieDeClasse) return RessourceClasseExiste(base, genre, numero);
  // Groups, classes and class parts have been answered above, so this concerns the other genres,
  // and the table lookup below is the fallback when no service is installed.
  if (IRessourcesClasses* classes = RessourcesClasses(base)) return classes->Existe(genre, numero);
  return ExisteDansGenre(base, genre == GenreProfesseur ? "PROFESSEUR" : "SALLE", numero);
}

// The failure of a step after the first creation: TErreurCreation (course table, 104)
// carrying the step's error.
TResultat* creationEchecApresCreation(TResultat* interne) {
  // The inner error is attached to the new one, so the caller still sees which step failed; a null
  // inner error leaves the outer one bare.
  auto* erreur = Creer<TErreurCreation>(TableAccesCours, 104u);
  if (interne != nullptr) erreur->AjouterResultat(interne);
  return erreur;
}

// Writes a relation of the blank record (course, genre, resource, weeks) through the access.
TResultat* creationRelation(TNetBase* base, TAccesEmploiDuTemps* acces, std::uint32_t cours, std::uint8_t genre,
                            std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TErreurCreation>(TableAccesRelationCoursRessource, 109u);
  // Starting from the initialised record gives the fields not set here their blank values. The
  // copy into the table's buffer is what CreerRelationCourante then writes, so nothing may move
  // the relation table between the two.
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
  r.Cours = cours;
  r.GenreRessource = genre;
  r.Ressource = ressource;
  r.DomaineRelation = semaines;
  std::memcpy(t->Article(), &r, sizeof r);
  return acces->CreerRelationCourante();
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrdreCreerCoursSimples

TOrdreCreerCoursSimples::TOrdreCreerCoursSimples(TContexteApplication* contexte, std::uint32_t numeroBase,
                                                 std::int32_t nombre, std::int32_t frequence,
                                                 const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                                                 std::uint32_t matiere, std::uint32_t calendrier, std::int32_t genre,
                                                 std::vector<std::uint32_t> ressources, bool sansRessources)
    : TOrdreEmploiDuTemps(contexte, numeroBase),
      Nombre(nombre),
      Frequence(frequence),
      Semaines(semaines),
      Duree(duree),
      Matiere(matiere),
      Calendrier(calendrier),
      Genre(genre),
      Ressources(std::move(ressources)),
      SansRessources(sansRessources) {}

void TOrdreCreerCoursSimples::SerialiserModeRequete(IFormatter* f) {
  // The inherited part goes first, and the order of the writes below is the format: a field added
  // or moved here must be added or moved in DeserialiserModeRequete as well.
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  f->EcrireEntier(Nombre);
  f->EcrireEntier(Frequence);
  fluxemploidutemps::EcrireDomaine(f, Semaines);
  (void)f->EcrireCardinal(Duree);
  (void)f->EcrireCardinal(creationIdentDe(base, "MATIERE", Matiere));
  (void)f->EcrireCardinal(TCalendrier::GetIdent(base, Calendrier));
  f->EcrireEntier(Genre);
  fluxemploidutemps::EcrireTableauCardinal(f, Ressources);
  f->EcrireOctet(SansRessources ? 1 : 0);
}

void TOrdreCreerCoursSimples::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  Nombre = creationLireEntier(f);
  Frequence = creationLireEntier(f);
  fluxemploidutemps::LireDomaine(f, Semaines);
  Duree = creationLireCardinal(f);
  // Cleared before the first lookup, since the lookups can only raise it and the same order object
  // may be read more than once.
  IdentInconnu = false;
  Matiere = creationNumeroDIdent(base, "MATIERE", creationLireCardinal(f), IdentInconnu);
  // The calendar has its own lookup through TCalendrier but follows the same rule: 0 is no
  // calendar, and a non-zero ident without a record marks the order.
  if (const std::uint32_t ident = creationLireCardinal(f); ident != 0) {
    Calendrier = TCalendrier::NumeroDIdent(base, ident);
    if (Calendrier == 0) IdentInconnu = true;
  } else {
    Calendrier = 0;
  }
  Genre = creationLireEntier(f);
  fluxemploidutemps::LireTableauCardinal(f, Ressources);
  std::uint8_t sans = 0;
  // LireOctet must report exactly one byte; any non-zero value then counts as true.
  if (f->LireOctet(sans) != 1) creationErreurLecture();
  SansRessources = sans != 0;
}

void TOrdreCreerCoursSimples::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  // The course numbers are turned into idents on the way out, so the reader gets numbers valid in
  // its own base.
  EcrireCours(f, CoursCrees);
}

void TOrdreCreerCoursSimples::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireCours(f, CoursCrees);
}

TResultat* TOrdreCreerCoursSimples::Traiter() {
  CoursCrees.clear();
  // Tested before the arguments, so an order for no course succeeds whatever its other fields
  // hold. A negative count is refused just below.
  if (Nombre == 0) return nullptr;
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr || table->Curseur() == nullptr || Nombre < 0 ||
      IdentInconnu || Frequence < FC_Quinzaine1 || Frequence > FC_Quinzaine || Genre < 0 ||
      Genre >= NombreGenresRessources)
    return Creer<TErreurArgumentsInvalides>();
  // Narrowed only after the range check above: a requested genre of 257 would otherwise turn into
  // 1 and pass for a real one.
  const auto genre = static_cast<std::uint8_t>(Genre);

  // Weeks, duration and resources.
  const TypeDomaineHebdomadaire frequence =
      DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(static_cast<std::uint8_t>(Frequence)));
  // Weeks that share nothing with those of the frequency would give courses that could not be
  // held, for example weeks all in the first fortnight with a frequency of the second. An empty
  // resource list must be asked for explicitly through SansRessources.
  if (Semaines.EstVide() || Duree == 0 || (Semaines & frequence).EstVide() || (Ressources.empty() && !SansRessources))
    return Creer<TErreurArgumentsInvalides>();
  if (!ExisteDansGenre(base, "MATIERE", Matiere)) return Creer<TErreurArticleInexistant>();
  for (const std::uint32_t r : Ressources)
    if (!creationRessourceExiste(base, genre, r)) return Creer<TErreurArticleInexistant>();

  // The calendar: that of the groups, classes or class parts, all the same; none for
  // teachers and rooms.
  std::uint32_t calendrier = Calendrier;
  // A calendar given in the request is kept without comparing it with the resources. Otherwise the
  // first resource sets it and the others must agree: classes on calendars 3 and 3 give 3, classes
  // on 3 and 4 are refused. With no resources it stays 0.
  if (calendrier == 0 && TCalendrier::Nombre(base) > 0 && genre >= GenreGroupe && genre <= GenrePartieDeClasse) {
    for (std::size_t i = 0; i < Ressources.size(); ++i) {
      const std::uint32_t c = TCalendrier::DeRessource(base, genre, Ressources[i]);
      if (i == 0)
        calendrier = c;
      else if (c != calendrier)
        return Creer<TErreurArgumentsInvalides>();
    }
  }

  // From here on the method moves the course table and overwrites its buffer; the guard covers all
  // of it and is released on whichever return is taken.
  TPositionGardee position(table);
  TypeCours modele = TCours::Vide(base);
  modele.StatutCours = SC_EnseignementNormal;
  modele.Parente = PC_CoursSimple;
  // The two fields are set from the same frequency: the first fortnight gives choice 1, the second
  // 2, and both other frequencies 3. The weekly one is then told apart by its Periode,
  // PS_SemaineAB instead of PS_SemaineQ.
  modele.ChoixSemaine = Frequence == FC_Quinzaine1 ? 1 : (Frequence == FC_Quinzaine2 ? 2 : 3);
  modele.Periode = Frequence == FC_Hebdomadaire ? PS_SemaineAB : PS_SemaineQ;
  modele.DomainePotentiel = Semaines;
  modele.DomaineCours = {};
  modele.Place = TCours::NonPlace(base);
  modele.Duree = Duree;
  modele.Etat = EC_NonPlace;
  modele.Matiere = Matiere;
  if (TServicesEmploiDuTemps* s = Services(); s != nullptr && s->References != nullptr)
    modele.Ponderation = s->References->PonderationNeutre();
  modele.Calendrier = calendrier;

  std::vector<std::uint32_t> crees;
  for (std::int32_t i = 0; i < Nombre; ++i) {
    // A fresh copy of the model for each course, because the buffer may hold something else after
    // the previous creation.
    TypeCours c = modele;
    c.IdentifiantCours = 0;
    std::memcpy(table->Article(), &c, sizeof c);
    if (TResultat* e = acces->CreerCoursCourant()) {
      // Nothing created yet: the creation's own error; else the whole order fails.
      return crees.empty() ? e : creationEchecApresCreation(e);
    }
    // Read straight after the creation, while the new course is still the current record; the
    // passes below need these numbers to find the courses again.
    crees.push_back(TCours::Courant(base));
  }

  // The alternation that fits each course's weeks (the course is new: not placed, no child,
  // its possible weeks those of the order).
  for (const std::uint32_t c : crees) {
    // The pointer taken below looks into the table's buffer, so it is good only until the table
    // moves to another course.
    if (!table->AllerA(c)) return creationEchecApresCreation(Creer<TErreurModification>(TableAccesCours, 109u));
    auto* courant = reinterpret_cast<TypeCours*>(table->Article());
    const std::uint32_t alternance = TCours::CalculerAlternance(base, *courant, Semaines);
    // A course whose alternation already fits is left alone, which spares a write.
    if (alternance == courant->Alternance) continue;
    courant->Alternance = alternance;
    if (TResultat* e = acces->EnregistrerCoursCourant()) return creationEchecApresCreation(e);
  }

  // The resources: written straight as relations off the journal (another base, a trial
  // transaction), else through the facade's resource change.
  if (base->EstLocale()) {
    // Each course gets one relation per resource, and a group also brings one for each of its
    // components. Two courses with one group of three components therefore make 2 x (1 + 3) = 8
    // relations.
    for (const std::uint32_t c : crees)
      for (const std::uint32_t r : Ressources) {
        if (TResultat* e = creationRelation(base, acces, c, genre, r, Semaines)) return creationEchecApresCreation(e);
        if (genre != GenreGroupe) continue;
        // The callback answers a number, so the error of a failed write is carried out through
        // this variable and tested after the walk.
        TResultat* echec = nullptr;
        (void)TRelationGroupeComposante::ParcourirComposantesGroupe(
            base, r, [&](std::uint8_t g, std::uint32_t composante) -> std::uint32_t {
              echec = creationRelation(base, acces, c, g, composante, Semaines);
              return echec != nullptr ? 1 : 0;
            });
        if (echec != nullptr) return creationEchecApresCreation(echec);
      }
  } else if (!Ressources.empty()) {
    IFacadeEmploiDuTemps* facade = Services() != nullptr ? Services()->Facade : nullptr;
    TypeRefusMultiple refus;
    // Two ways of failing are tested: the call answering false, and a call that answers true but
    // has filled the list of refusals.
    if (facade == nullptr || !facade->ModifierRessourcesCours(crees, genre, {}, Ressources, Semaines, refus) ||
        !refus.empty())
      return creationEchecApresCreation(Creer<TErreurOperationRefusee>());
  }
  // Handed over only once each step has passed. CoursCrees was emptied at the start, so a failed
  // order leaves no numbers behind.
  CoursCrees = std::move(crees);
  return nullptr;
}

// ---------------------------------------------------------------------------
// TOrdreCreerCoursFils

TOrdreCreerCoursFils::TOrdreCreerCoursFils(TContexteApplication* contexte, std::uint32_t numeroBase,
                                           std::uint32_t pere, std::int32_t periode, std::uint32_t duree,
                                           std::uint32_t place, std::uint32_t matiere, std::uint32_t ponderation,
                                           std::uint32_t alternance)
    : TOrdreEmploiDuTemps(contexte, numeroBase),
      Pere(pere),
      Periode(periode),
      Duree(duree),
      Place(place),
      Matiere(matiere),
      Ponderation(ponderation),
      Alternance(alternance) {}

void TOrdreCreerCoursFils::SerialiserModeRequete(IFormatter* f) {
  // The father is written as a course ident, while duration and place are plain values.
  // DeserialiserModeRequete reads the fields in this same order.
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  (void)f->EcrireCardinal(TCours::GetIdent(base, Pere));
  f->EcrireEntier(Periode);
  (void)f->EcrireCardinal(Duree);
  (void)f->EcrireCardinal(Place);
  (void)f->EcrireCardinal(creationIdentDe(base, "MATIERE", Matiere));
  (void)f->EcrireCardinal(creationIdentDe(base, "PONDERATION", Ponderation));
  (void)f->EcrireCardinal(creationIdentDe(base, "ALTERNANCE", Alternance));
}

void TOrdreCreerCoursFils::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  IdentInconnu = false;
  // Each statement takes one value from the stream, which fixes the order of the reads; joining
  // two of them in one call would leave that order to the compiler.
  Pere = creationLireCours(base, f, IdentInconnu);
  Periode = creationLireEntier(f);
  Duree = creationLireCardinal(f);
  Place = creationLireCardinal(f);
  Matiere = creationNumeroDIdent(base, "MATIERE", creationLireCardinal(f), IdentInconnu);
  Ponderation = creationNumeroDIdent(base, "PONDERATION", creationLireCardinal(f), IdentInconnu);
  Alternance = creationNumeroDIdent(base, "ALTERNANCE", creationLireCardinal(f), IdentInconnu);
}

void TOrdreCreerCoursFils::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), CoursFils));
}

void TOrdreCreerCoursFils::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  const std::uint32_t ident = creationLireCardinal(f);
  // Zero means that no child was created and is not looked up.
  CoursFils = ident != 0 ? TCours::NumeroDIdent(NetBase(), ident) : 0;
}

TResultat* TOrdreCreerCoursFils::Traiter() {
  CoursFils = 0;
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr || table->Curseur() == nullptr || IdentInconnu)
    return Creer<TErreurArgumentsInvalides>();
  {
    TypeCours pere;
    if (!TCours::Lire(base, Pere, pere)) return Creer<TErreurArticleInexistant>();
    // A duration of 0 becomes the father's before the bounds are tested, so the check below sees
    // the real length.
    const std::uint32_t duree = Duree != 0 ? Duree : pere.Duree;
    // A child cannot itself be a father, and it must fit inside its father: with a father of 8
    // steps, place 6 and duration 2 end at 8 and pass, but place 6 and duration 0 mean 6 + 8 = 14
    // and are refused. The sum is made in 64 bits because in 32 bits a place of 4294967295 plus 2
    // would wrap to 1.
    if (Periode < PS_SemaineA || Periode > PS_SemaineQ || pere.Parente == PC_CoursFils ||
        std::uint64_t{pere.Duree} < std::uint64_t{Place} + duree || (pere.Periode == PS_SemaineAB && Periode == PS_SemaineQ))
      return Creer<TErreurArgumentsInvalides>();
    if ((Matiere != 0 && !ExisteDansGenre(base, "MATIERE", Matiere)) ||
        (Ponderation != 0 && !ExisteDansGenre(base, "PONDERATION", Ponderation)) ||
        (Alternance != 0 && !ExisteDansGenre(base, "ALTERNANCE", Alternance)))
      return Creer<TErreurArticleInexistant>();

    TPositionGardee position(table);
    // The father becomes a father of a personalised distribution.
    const bool devientPere = pere.Parente != PC_CoursPere;
    // Done only for the first child; a course that is already a father keeps its record untouched.
    if (devientPere) {
      if (!table->AllerA(Pere)) return Creer<TErreurModification>(TableAccesCours, 109u);
      auto* courant = reinterpret_cast<TypeCours*>(table->Article());
      courant->Parente = PC_CoursPere;
      courant->ModeRepartition = 5;
      courant->ModeRepartitionReel = 5;
      if (TResultat* e = acces->EnregistrerCoursCourant()) return e;
      if (acces->Dependances != nullptr)
        if (TResultat* e = acces->Dependances->SupprimerConseilsGenes(Pere)) return e;
      // Read again so that the child below is copied from the record as it was saved, not from the
      // copy taken before the change.
      if (!TCours::Lire(base, Pere, pere)) return Creer<TErreurArticleInexistant>();
    }

    // The child: the father's record with its own place, duration and week kind.
    TypeCours fils = pere;
    // Position and Ident belong to the father's record; carried over, they would give two courses
    // the same identity.
    fils.Position = 0;
    fils.Ident = 0;
    fils.Place = Place;
    fils.Duree = duree;
    // The week kind PS_SemaineQ is stored as PS_SemaineA, so under a father in PS_SemaineQ the
    // child's kind differs from the father's and its alternation is computed below unless one was
    // given.
    fils.Periode = static_cast<std::uint8_t>(Periode == PS_SemaineQ ? PS_SemaineA : Periode);
    fils.ModeRepartition = 0;
    fils.ModeRepartitionReel = 0;
    fils.Parente = PC_CoursFils;
    // Clears a single bit and keeps the others; the cast is needed because the complement is
    // computed as an int.
    fils.InfosCours = static_cast<std::uint16_t>(fils.InfosCours & ~C_BitRessourceInutilisee);
    fils.EstExtrait = 0;
    if (Matiere != 0) fils.Matiere = Matiere;
    if (Alternance != 0) fils.Alternance = Alternance;
    if (Ponderation != 0) fils.Ponderation = Ponderation;
    fils.IdentifiantCours = 0;
    fils.CoursPere = Pere;
    std::memcpy(table->Article(), &fils, sizeof fils);
    if (TResultat* e = acces->CreerCoursCourant()) return e;
    // Taken before anything moves the table: it is the number used for the alternation, the
    // cancellations and the reply.
    const std::uint32_t cree = TCours::Courant(base);

    // A week kind other than the father's takes the alternation of its weeks.
    if (Alternance == 0 && fils.Periode != pere.Periode) {
      if (!table->AllerA(cree)) return Creer<TErreurModification>(TableAccesCours, 109u);
      auto* courant = reinterpret_cast<TypeCours*>(table->Article());
      courant->Alternance = TCours::CalculerAlternance(base, *courant, {});
      if (TResultat* e = acces->EnregistrerCoursCourant()) return e;
    }

    // The first child takes over the father's cancellations of the whole year.
    if (devientPere && ContexteOrdre != nullptr)
      TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase))
          .ReporterAnnulations(Pere, cree, true, TypeDomaineHebdomadaire::AnneeEntiere());
    CoursFils = cree;
    return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Durations

std::vector<std::uint32_t> DecouperDuree(std::uint32_t pas, std::uint32_t pasParJour) {
  std::vector<std::uint32_t> morceaux;
  // Without this test a day of 0 steps would make every piece 0 long, and the loop would not end.
  if (pasParJour == 0) return morceaux;
  while (pas > 0) {
    // Full days come first and the remainder last: 25 steps with 10 a day give 10, 10 and 5.
    const std::uint32_t m = std::min(pas, pasParJour);
    morceaux.push_back(m);
    pas -= m;
  }
  return morceaux;
}

std::vector<std::uint32_t> DecouperDuree(TNetBase* base, std::uint32_t pas) {
  return DecouperDuree(pas, GrilleDeBase(base).PasParJour);
}

void InitialiserOrdresCreationCours() {
  // A new order class in this unit needs a line here as well as its BV_DEFINIR_CLASSE.
  EnregistrerClasse(TOrdreCreerCoursSimples::ClasseStatique());
  EnregistrerClasse(TOrdreCreerCoursFils::ClasseStatique());
}

}  // namespace brevanor
