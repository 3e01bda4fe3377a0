/*
 * Carries out changes to course-resource relations as orders that travel with idents, turn them
 * back into record numbers on reading, check the references, write the table and stamp the courses
 * concerned. The shared base holds the wire reading and writing, and the one path that overwrites
 * a record, EcrireSur, where both modifying orders end. The free functions towards the end build
 * an order, fill its fields, run Executer and then hand over or free the result. Fields must
 * therefore be set before Executer, and a model that could not be written leaves EchecEcriture set
 * for Traiter to read before it touches the table.
 */
#include "model/timetable/relations/OrdresRelationCoursRessource.h"

#include <cstring>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreRelationCoursRessource, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreCreerRelationCoursRessourceSurModele, TOrdreRelationCoursRessource)
BV_DEFINIR_CLASSE(TOrdreModifierRelationCoursRessourceSurModele, TOrdreRelationCoursRessource)
BV_DEFINIR_CLASSE(TOrdreModifierPrecisionRelationCoursRessource, TOrdreRelationCoursRessource)
BV_DEFINIR_CLASSE(TOrdreSupprimerRelationCoursRessource, TOrdreRelationCoursRessource)

namespace {

using TRCR = TypeRelationCoursRessource;
constexpr std::uint32_t ordresRelTable = 2;  // the relations in the timetable access errors

// Leaves by exception, so a reader that calls it stops where it is in the stream, with the fields
// read so far already filled.
[[noreturn]] void ordresRelErreurLecture(const std::string& texte) { throw platform::EErreurFlux(texte); }

// A null genre name, a missing table and a table without a cursor all answer false, so the null
// that ordresRelGenreRessource gives for an unknown genre can be passed straight in.
bool ordresRelExiste(TNetBase* base, const char* genre, std::uint32_t numero) {
  TNetGenre* t = genre != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && t->Curseur() != nullptr && t->Existe(numero);
}

// Null without a base or a context; callers test it before use.
IReferencesEmploiDuTemps* ordresRelReferences(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References
             : nullptr;
}

// The subject or alternation is its kind's "none" record, or one that exists.
bool ordresRelMatiereValide(TNetBase* base, std::uint32_t matiere) {
  // Without the reference service only the table lookup is left, so a "none" record then passes
  // only if Existe finds it.
  IReferencesEmploiDuTemps* r = ordresRelReferences(base);
  return (r != nullptr && matiere == r->MatiereVide()) || ordresRelExiste(base, "MATIERE", matiere);
}
bool ordresRelAlternanceValide(TNetBase* base, std::uint32_t alternance) {
  IReferencesEmploiDuTemps* r = ordresRelReferences(base);
  return (r != nullptr && alternance == r->AlternanceVide()) || ordresRelExiste(base, "ALTERNANCE", alternance);
}
// Here "none" is plain 0, so no service is needed to recognise it.
bool ordresRelPonderationValide(TNetBase* base, std::uint32_t ponderation) {
  return ponderation == 0 || ordresRelExiste(base, "PONDERATION", ponderation);
}

// The array is indexed by the genre's number: 0 gives PROFESSEUR, 2 CLASSE, 4 SALLE. Reordering it
// would check a resource against another kind's table. A genre past the range gives null.
const char* ordresRelGenreRessource(std::uint8_t genre) {
  static constexpr const char* noms[NombreGenresRessources] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                               "SALLE"};
  return genre < NombreGenresRessources ? noms[genre] : nullptr;
}

// A cardinal reference as an ident of its kind (0 for 0 or a record that is not there).
std::uint32_t ordresRelIdent(TNetBase* base, const char* genre, std::uint32_t numero) {
  TNetGenre* t = TableDuGenre(base, genre);
  std::uint32_t ident = 0;
  // ident is read only after IdentDeNumero has filled it and returned true.
  return t != nullptr && numero != 0 && t->IdentDeNumero(numero, ident) ? ident : 0;
}
// The opposite trip, used when the precisions are read: an ident from the stream becomes a number
// of this base.
std::uint32_t ordresRelNumero(TNetBase* base, const char* genre, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableDuGenre(base, genre), ident);
}

// Runs an order built for a procedure; its error into resultat (or freed).
bool ordresRelExecuter(TOrdreRelationCoursRessource* ordre, TResultat** resultat) {
  // The guard owns the order from here and frees it on return, so a caller must not read the order
  // afterwards.
  TPossede<TOrdreRelationCoursRessource> garde(ordre);
  // Cleared before the run, so that a success leaves null and not an older pointer.
  if (resultat != nullptr) *resultat = nullptr;
  TResultat* r = ordre->Executer();
  // A result may be present on success too; EstErreur decides, not the pointer alone.
  const bool succes = r == nullptr || !r->EstErreur();
  if (!succes && resultat != nullptr) {
    *resultat = r;
  } else {
    // Reached on success, where r may be null, and on an error nobody asked for: in both cases the
    // result is still held here and has to be freed.
    Liberer(r);
  }
  return succes;
}

}  // namespace

// ---------------------------------------------------------------------------
// What the orders share

TNetBase* TOrdreRelationCoursRessource::Base() const { return NetBase(); }

// Converts into a local buffer and writes only after the whole conversion succeeded, so no partial
// record enters the stream.
void TOrdreRelationCoursRessource::EcrireModele(IFormatter* f) {
  std::uint8_t reseau[TailleReseauRelationCoursRessource] = {};
  std::string echec;
  if (!ConvertirVersReseau(GenreRelationCoursRessource, Base(), &Modele, reseau, &echec)) {
    // Never a zero-filled record in its place: the write fails.
    EchecEcriture = true;
    throw platform::EErreurFlux("Erreur dans " + std::string(NomClasse()) + ".SerialiserModeRequete : " + echec);
  }
  (void)f->EcrireTampon(reseau, static_cast<std::int32_t>(sizeof reseau));
}

void TOrdreRelationCoursRessource::LireModele(IFormatter* f) {
  std::uint8_t reseau[TailleReseauRelationCoursRessource] = {};
  // Any count other than the full buffer raises before the conversion can see a half-filled
  // record.
  if (f->LireTampon(reseau, static_cast<std::int32_t>(sizeof reseau)) != static_cast<std::int32_t>(sizeof reseau))
    ordresRelErreurLecture(MsgErreurLectureFlux);
  std::string echec;
  if (!ConvertirVersMemoire(GenreRelationCoursRessource, Base(), reseau, &Modele, &echec)) ordresRelErreurLecture(echec);
}

// LireRelation reads back exactly this one cardinal, so the two must change together.
void TOrdreRelationCoursRessource::EcrireRelation(IFormatter* f) const {
  (void)f->EcrireCardinal(TRelationCoursRessource::GetIdent(Base(), Relation));
}

void TOrdreRelationCoursRessource::LireRelation(IFormatter* f) {
  std::uint32_t ident = 0;
  // LireCardinal answers the number of bytes read, and a whole cardinal is 4.
  if (f->LireCardinal(ident) != 4) ordresRelErreurLecture(MsgErreurLectureFlux);
  // An ident naming nothing reads as 0 and is refused when the order runs.
  Relation = TRelationCoursRessource::NumeroDIdent(Base(), ident);
}

// Stops at the first reference that fails. The course and the resource must be real records, while
// the alternation and the subject may be their "none" record and the weighting may be 0. The weeks
// of the relation are not looked at.
bool TOrdreRelationCoursRessource::ReferencesExistent(const TRCR& a) const {
  TNetBase* base = Base();
  return TCours::Existe(base, a.Cours) && ordresRelExiste(base, ordresRelGenreRessource(a.GenreRessource), a.Ressource) &&
         ordresRelAlternanceValide(base, a.Alternance) && ordresRelMatiereValide(base, a.Matiere) &&
         ordresRelPonderationValide(base, a.Ponderation);
}

// EnregistrerCoursCourant works on the current course, so the course table is first moved to the
// record; the position guard is taken before that move. Null means no error to the callers, and
// that includes having nothing to stamp: course 0, no table, no access or a course that cannot be
// reached.
TResultat* TOrdreRelationCoursRessource::MarquerCours(std::uint32_t cours) {
  TNetGenre* t = TCours::Table(Base());
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  if (t == nullptr || acces == nullptr || cours == 0) return nullptr;
  TPositionGardee garde(t);
  if (!t->AllerA(cours)) return nullptr;
  return acces->EnregistrerCoursCourant();
}

// Common end of the two modifying orders. The stored record is read before it is overwritten for
// two reasons: its Position and Ident must survive, and its course is needed afterwards if the
// relation changes course.
TResultat* TOrdreRelationCoursRessource::EcrireSur(std::uint32_t numero, const TRCR& article) {
  TNetGenre* t = TRelationCoursRessource::Table(Base());
  TRCR ancien;
  if (t == nullptr || !TRelationCoursRessource::Lire(Base(), numero, ancien))
    return Creer<TErreurModification>(ordresRelTable, 109u);
  if (!ReferencesExistent(article)) return Creer<TErreurModification>(ordresRelTable, 106u);
  TRCR nouveau = article;
  // The article may come from the wire or from a caller, so its own Position and Ident are
  // ignored; taking them would change the record's identity.
  nouveau.Position = ancien.Position;
  nouveau.Ident = ancien.Ident;
  if (TErreur* e = t->Modifier(numero, &nouveau))
    return Creer<TErreurModification>(ordresRelTable, static_cast<TResultat*>(e));
  // A move stamps both courses: a relation going from course 12 to course 15 stamps 15, then 12.
  // With the course unchanged it is stamped once.
  if (TResultat* r = MarquerCours(nouveau.Cours)) return r;
  return ancien.Cours != nouveau.Cours ? MarquerCours(ancien.Cours) : nullptr;
}

// ---------------------------------------------------------------------------
// Create on a model

void TOrdreCreerRelationCoursRessourceSurModele::SerialiserModeRequete(IFormatter* f) {
  // The parent's part goes first in each request and response here, and the readers consume the
  // stream in that same sequence.
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireModele(f);
}

void TOrdreCreerRelationCoursRessourceSurModele::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireModele(f);
}

void TOrdreCreerRelationCoursRessourceSurModele::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  // Relation is set by Traiter, so the response has to be written after it.
  EcrireRelation(f);
}

void TOrdreCreerRelationCoursRessourceSurModele::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  // The ident is looked up in this side's base: Relation becomes the number there, or 0 when the
  // base does not hold it.
  LireRelation(f);
}

TResultat* TOrdreCreerRelationCoursRessourceSurModele::Traiter() {
  // Cleared first and set last, so a failing return leaves no number behind, even when the record
  // was created and stamping its course failed.
  Relation = 0;
  if (EchecEcriture) return Creer<TErreurArgumentsInvalides>();
  TNetGenre* t = TRelationCoursRessource::Table(Base());
  if (t == nullptr || !ReferencesExistent(Modele)) return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(t);
  TRCR nouveau = Modele;
  // The model may be a copy of an existing relation, whose ident must not go into a second record.
  nouveau.Ident = 0;
  std::uint32_t numero = 0;
  if (TErreur* e = t->Creer(&nouveau, numero)) return Creer<TErreurCreation>(ordresRelTable, static_cast<TResultat*>(e));
  if (TResultat* r = MarquerCours(nouveau.Cours)) return r;
  Relation = numero;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Modify on a model

void TOrdreModifierRelationCoursRessourceSurModele::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireRelation(f);
  EcrireModele(f);
}

void TOrdreModifierRelationCoursRessourceSurModele::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireRelation(f);
  LireModele(f);
}

TResultat* TOrdreModifierRelationCoursRessourceSurModele::Traiter() {
  if (EchecEcriture) return Creer<TErreurArgumentsInvalides>();
  TNetGenre* t = TRelationCoursRessource::Table(Base());
  if (t == nullptr || !t->Existe(Relation)) return Creer<TErreurArticleInexistant>();
  // EcrireSur takes no guard on the relation table itself; both its callers hold one.
  TPositionGardee garde(t);
  return EcrireSur(Relation, Modele);
}

// ---------------------------------------------------------------------------
// Modify the precisions

void TOrdreModifierPrecisionRelationCoursRessource::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireRelation(f);
  (void)f->EcrireOctet(Masque);
  TNetBase* base = Base();
  // The mask goes out before the values because it tells the reader which of them follow. Mask 5
  // sends the subject and the weighting, and nothing for the alternation or the group name.
  if ((Masque & MPMatiere) != 0) (void)f->EcrireCardinal(ordresRelIdent(base, "MATIERE", Matiere));
  if ((Masque & MPAlternance) != 0) (void)f->EcrireCardinal(ordresRelIdent(base, "ALTERNANCE", Alternance));
  if ((Masque & MPPonderation) != 0) (void)f->EcrireCardinal(ordresRelIdent(base, "PONDERATION", Ponderation));
  if ((Masque & MPNomGroupe) != 0) (void)f->EcrireChaine(NomGroupe);
}

void TOrdreModifierPrecisionRelationCoursRessource::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireRelation(f);
  if (f->LireOctet(Masque) != 1) ordresRelErreurLecture(MsgErreurLectureFlux);
  TNetBase* base = Base();
  // Reads one optional reference. With its bit clear the field is still reset to 0, so no value
  // stays from an earlier use of the order, and nothing is taken from the stream.
  const auto lire = [&](std::uint8_t bit, const char* genre, std::uint32_t& valeur) {
    valeur = 0;
    if ((Masque & bit) == 0) return;
    std::uint32_t ident = 0;
    if (f->LireCardinal(ident) != 4) ordresRelErreurLecture(MsgErreurLectureFlux);
    valeur = ordresRelNumero(base, genre, ident);
  };
  // Same sequence as the writer: the values carry no tag, so swapping two calls would look up one
  // kind's ident in another kind's table.
  lire(MPMatiere, "MATIERE", Matiere);
  lire(MPAlternance, "ALTERNANCE", Alternance);
  lire(MPPonderation, "PONDERATION", Ponderation);
  NomGroupe.clear();
  // A string fails with a negative count; 0 is accepted, so an empty group name can be sent.
  if ((Masque & MPNomGroupe) != 0 && f->LireChaine(NomGroupe) < 0) ordresRelErreurLecture(MsgErreurLectureFlux);
}

// Starts from the stored record, replaces the fields whose bit is set and gives the whole record
// to EcrireSur. That method checks all the references again, so an untouched one that no longer
// exists refuses the change too. Mask 0 rewrites the record as it was and stamps its course.
TResultat* TOrdreModifierPrecisionRelationCoursRessource::Traiter() {
  TNetBase* base = Base();
  TRCR a;
  if (!TRelationCoursRessource::Lire(base, Relation, a)) return Creer<TErreurArticleInexistant>();
  // New values are checked before any of them is applied; a value whose bit is clear is not looked
  // at.
  if (((Masque & MPMatiere) != 0 && !ordresRelMatiereValide(base, Matiere)) ||
      ((Masque & MPAlternance) != 0 && !ordresRelAlternanceValide(base, Alternance)) ||
      ((Masque & MPPonderation) != 0 && !ordresRelPonderationValide(base, Ponderation)))
    return Creer<TErreurArgumentsInvalides>();
  if ((Masque & MPMatiere) != 0) a.Matiere = Matiere;
  if ((Masque & MPAlternance) != 0) a.Alternance = Alternance;
  if ((Masque & MPPonderation) != 0) a.Ponderation = Ponderation;
  if ((Masque & MPNomGroupe) != 0) EcrireTexteCourt(&a.NomGroupe, 16, NomGroupe);
  TPositionGardee garde(TRelationCoursRessource::Table(base));
  return EcrireSur(Relation, a);
}

// ---------------------------------------------------------------------------
// Delete

void TOrdreSupprimerRelationCoursRessource::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  std::vector<std::uint32_t> idents;
  for (std::uint32_t n : Relations) idents.push_back(TRelationCoursRessource::GetIdent(Base(), n));
  fluxemploidutemps::EcrireTableauCardinal(f, idents);
}

void TOrdreSupprimerRelationCoursRessource::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  std::vector<std::uint32_t> idents;
  fluxemploidutemps::LireTableauCardinal(f, idents);
  Relations.clear();
  // An ident that names nothing stays in the list as 0 instead of being dropped, so Traiter meets
  // it and does not pass over it silently.
  for (std::uint32_t i : idents) Relations.push_back(TRelationCoursRessource::NumeroDIdent(Base(), i));
}

// Each relation is read, loses its precisions, is destroyed and then has its course stamped. A
// number listed twice fails on its second pass, since the record is gone by then, and the whole
// order fails with it.
TResultat* TOrdreSupprimerRelationCoursRessource::Traiter() {
  TNetBase* base = Base();
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr) return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(t);
  // The order runs whole in the base's transaction: the first error undoes what it deleted.
  for (std::uint32_t n : Relations) {
    // The course to stamp comes from this copy, which must be read before Detruire.
    TRCR a;
    if (!TRelationCoursRessource::Lire(base, n, a)) return Creer<TErreurArticleInexistant>();
    if (TResultat* r = TRelationCoursRessource::SupprimerPrecisionsDeRelation(base, n)) {
      Liberer(r);
      return Creer<TErreurSuppression>(ordresRelTable, 108u);
    }
    if (TErreur* e = t->Detruire(n)) return Creer<TErreurSuppression>(ordresRelTable, static_cast<TResultat*>(e));
    if (TResultat* r = MarquerCours(a.Cours)) return r;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Procedures

std::uint32_t CreerRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                          const TypeRelationCoursRessource& modele, TResultat** resultat) {
  // ordresRelExecuter is not used here because it frees the order before returning, and the
  // created number must be read from the order first.
  auto* ordre = Creer<TOrdreCreerRelationCoursRessourceSurModele>(contexte, static_cast<std::uint32_t>(numeroBase));
  ordre->Modele = modele;
  std::uint32_t cree = 0;
  TPossede<TOrdreRelationCoursRessource> garde(ordre);
  if (resultat != nullptr) *resultat = nullptr;
  TResultat* r = ordre->Executer();
  if (r == nullptr || !r->EstErreur()) {
    cree = ordre->Relation;
    Liberer(r);
  } else if (resultat != nullptr) {
    *resultat = r;
  } else {
    Liberer(r);
  }
  return cree;
}

bool ModifierRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation,
                                    const TypeRelationCoursRessource& modele, TResultat** resultat) {
  auto* ordre = Creer<TOrdreModifierRelationCoursRessourceSurModele>(contexte, static_cast<std::uint32_t>(numeroBase));
  ordre->Relation = relation;
  ordre->Modele = modele;
  return ordresRelExecuter(ordre, resultat);
}

std::uint32_t CreerRelationCoursRessourcePour(TContexteApplication* contexte, std::int32_t numeroBase,
                                              std::uint32_t cours, std::uint8_t genre,
                                              const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource,
                                              TResultat** resultat) {
  TypeRelationCoursRessource modele =
      TRelationCoursRessource::Initialiser(contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr);
  // Only these four fields replace the defaults; the subject, alternation and weighting stay as
  // Initialiser gave them.
  modele.Cours = cours;
  modele.GenreRessource = genre;
  modele.DomaineRelation = semaines;
  modele.Ressource = ressource;
  return CreerRelationCoursRessource(contexte, numeroBase, modele, resultat);
}

bool SupprimerRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                      const std::vector<std::uint32_t>& relations, TResultat** resultat) {
  auto* ordre = Creer<TOrdreSupprimerRelationCoursRessource>(contexte, static_cast<std::uint32_t>(numeroBase));
  // Traiter accepts an empty list without error as long as the relation table is there.
  ordre->Relations = relations;
  return ordresRelExecuter(ordre, resultat);
}

bool ModifierPrecisionRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                             std::uint32_t relation, std::uint8_t masque, const std::string& nomGroupe,
                                             std::uint32_t ponderation, std::uint32_t alternance,
                                             std::uint32_t matiere, TResultat** resultat) {
  // Values whose mask bit is clear are ignored. The parameters end with weighting, alternation and
  // subject, the reverse of the wire, and share one integer type, so swapped arguments still
  // compile.
  auto* ordre = Creer<TOrdreModifierPrecisionRelationCoursRessource>(contexte, static_cast<std::uint32_t>(numeroBase));
  ordre->Relation = relation;
  ordre->Masque = masque;
  ordre->NomGroupe = nomGroupe;
  ordre->Ponderation = ponderation;
  ordre->Alternance = alternance;
  ordre->Matiere = matiere;
  return ordresRelExecuter(ordre, resultat);
}

bool EcrireRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase, TResultat** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetBase* base = contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr;
  TNetGenre* t = TRelationCoursRessource::Table(base);
  const std::uint32_t numero = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  // No current relation: false, with resultat left null.
  if (numero == 0) return false;
  TypeRelationCoursRessource edite;
  // The caller's edits live only in the table's record buffer, so they are copied out before
  // Relire brings the stored record back. EcrireSur can then compare the old course with the new
  // one.
  std::memcpy(&edite, t->Article(), sizeof edite);
  (void)TypeQo::Relire(t->Curseur());
  return ModifierRelationCoursRessource(contexte, numeroBase, numero, edite, resultat);
}

// A new order class has to be added here as well as to the definitions at the top.
void InitialiserOrdresRelationCoursRessource() {
  for (const TClasse* c :
       {&TOrdreRelationCoursRessource::ClasseStatique(), &TOrdreCreerRelationCoursRessourceSurModele::ClasseStatique(),
        &TOrdreModifierRelationCoursRessourceSurModele::ClasseStatique(),
        &TOrdreModifierPrecisionRelationCoursRessource::ClasseStatique(),
        &TOrdreSupprimerRelationCoursRessource::ClasseStatique()})
    EnregistrerClasse(*c);
}

void RetirerRessourceDesCours(TOrdreDBReseauModal* ordre, std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = ordre->Base();
  // The numbers are collected before any change, because emptying one relation may remove others.
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDeRessource(base, genre, ressource);
  // Leaves before the facade is looked for: a resource without relations needs none.
  if (relations.empty()) return;
  IFacadeEmploiDuTemps* facade =
      base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade : nullptr;
  if (facade == nullptr) LeverErreurParCode(105, ressource);
  for (std::uint32_t relation : relations) {
    if (!TRelationCoursRessource::ExisteNumero(base, relation)) continue;  // gone with an earlier one
    if (facade->DomaineRelationCoursRessource(ordre->GetMode(), relation, TypeDomaineHebdomadaire{}) != 0)
      LeverErreurParCode(105, ressource);
  }
}

}  // namespace brevanor
