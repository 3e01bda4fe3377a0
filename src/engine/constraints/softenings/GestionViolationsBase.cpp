/*
 * Keeps the violation and relation records in the base's own tables, in step with where the
 * courses lie. Tracking is on while the default violation is recorded: a rebuild creates it and
 * then evaluates the teaching courses, and switching off empties both tables, both inside a
 * transaction. EvaluerCours is the centre: it withdraws what a course contributed, then records it
 * anew from the softened place values. Both halves may re-evaluate neighbouring courses, which
 * leads back to EvaluerCours, and CoursEnCours bounds that recursion. DemarrerCalcul and
 * ArreterCalcul work in pairs on a stack of snapshots.
 */
#include "engine/constraints/softenings/GestionViolationsBase.h"

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The key is the first 20 bytes of the identity as they lie in memory, so two identities share a
// snapshot record only when all of those bytes are equal. The identity must be plain copyable data
// of at least that size.
std::array<std::uint8_t, 20> baseCleInstantane(const TypeIdentiteViolation& identite) {
  std::array<std::uint8_t, 20> cle{};
  std::memcpy(cle.data(), &identite, cle.size());
  return cle;
}

}  // namespace

// The result of opening is dropped: when a table is not found its handle stays nil, and the
// methods that need it test for that. Called from a constructor, OuvrirTables is this class's own
// version.
TGestionViolationsBase::TGestionViolationsBase(TNetBaseZoK* base, TSourceAssouplissements source,
                                               TJeuDeContraintesCours* jeu)
    : TGestionViolations(source), Base(base), JeuAnnuel(jeu) {
  (void)OuvrirTables();
}

TGestionViolationsBase::~TGestionViolationsBase() = default;

// The qualified name is needed because the inherited member TableViolations() would otherwise hide
// the function of the same name in the namespace.
TNetGenre* TGestionViolationsBase::Table(bool violations) const {
  return violations ? ::brevanor::TableViolations(Base) : TableRelationsViolationCours(Base);
}

// Only fetches the handles again from the base's tables, so it can be called repeatedly, as is
// done after a rollback or a restore. One handle may be set while the other is nil; the answer is
// true only with both.
bool TGestionViolationsBase::OuvrirTables() {
  TNetGenre* v = Table(true);
  TNetGenre* r = Table(false);
  Violations = v != nullptr ? v->Curseur() : nullptr;
  Relations = r != nullptr ? r->Curseur() : nullptr;
  return Violations != nullptr && Relations != nullptr;
}

// Empties both tables, default violation included, which is what turns tracking off. A failed
// deletion does not stop the others but makes the answer false, so that EnTransaction rolls the
// whole back. With a table missing there is nothing to empty and the answer is true.
bool TGestionViolationsBase::FermerTables() {
  TNetGenre* v = Table(true);
  TNetGenre* r = Table(false);
  if (v == nullptr || r == nullptr) return true;
  bool ok = true;
  // The numbers are gathered and sorted before anything is destroyed, so the cursor does not walk
  // a table that is being changed.
  const auto numeros = [](void* table) {
    std::vector<std::uint32_t> n;
    TypeCurseurQo curseur;
    TypeQo::OuvrirCurseurAuDebut(curseur, table, 0);
    const void* article = nullptr;
    while (TypeQo::CurseurArticle(curseur, article)) n.push_back(curseur.Numero);
    std::sort(n.begin(), n.end());
    return n;
  };
  // Relations go before violations, because a relation names its violation; they go from the
  // highest number down.
  const std::vector<std::uint32_t> relations = numeros(r->Curseur());
  for (auto it = relations.rbegin(); it != relations.rend(); ++it) {
    TErreur* e = r->Detruire(*it);
    if (e != nullptr) ok = false;
    Liberer(e);
  }
  for (std::uint32_t n : numeros(v->Curseur())) {
    TErreur* e = v->Detruire(n);
    if (e != nullptr) ok = false;
    Liberer(e);
  }
  return ok;
}

// True means refused. Genre 1 carries no resource, so it is valid only with resource 0, and it is
// accepted without looking at the subject constraint. Genres 0, 2, 3 and 4 need an existing
// resource, checked only when a source is set, and a subject constraint number other than 0 must
// exist in its table.
bool TGestionViolationsBase::ViolationInvalide(const TypeArticleViolation& violation) const {
  const TypeIdentiteViolation& i = violation.Identite;
  if (i.Genre == 1) return i.Ressource != 0;
  if (i.Genre > 4) return true;
  ISourceCours* source = Source().Source;
  if (source != nullptr && !source->ExisteRessource(i.Genre, i.Ressource)) return true;
  if (i.ContrainteMatiere != 0) {
    TNetGenre* contraintes = TableDuGenre(Base, "CONTRAINTEMATIERECLASSE");
    if (contraintes == nullptr || !contraintes->Existe(i.ContrainteMatiere)) return true;
  }
  return false;
}

// A relation needs an existing course and an existing violation, so the violation must be created
// before its relations. An accomplice of 0 means none and is accepted.
bool TGestionViolationsBase::RelationInvalide(const TypeRelationViolationCours& relation) const {
  TNetGenre* cours = TableDuGenre(Base, "COURS");
  if (cours == nullptr || !cours->Existe(relation.NumeroCours)) return true;
  if (Violations == nullptr || !TypeQo::Existe(Violations, relation.NumeroViolation)) return true;
  return relation.NumeroCompliceEsclave != 0 && !cours->Existe(relation.NumeroCompliceEsclave);
}

std::uint32_t TGestionViolationsBase::CreerViolation(const TypeArticleViolation& violation) {
  TNetGenre* t = Table(true);
  if (t == nullptr || ViolationInvalide(violation)) return 0;
  // A second default violation is refused, since the presence of that single record is what says
  // that tracking is on.
  if (EstViolationParDefaut(violation) && NumeroViolationParDefaut(Base) != 0) return 0;
  // The table is given a copy, so the caller's record stays as it was whatever the creation does
  // with its argument.
  TypeArticleViolation copie = violation;
  std::uint32_t numero = 0;
  TErreur* e = t->Creer(&copie, numero);
  const bool ok = e == nullptr;
  Liberer(e);
  return ok ? numero : 0;
}

bool TGestionViolationsBase::ModifierViolation(std::uint32_t numero, const TypeArticleViolation& violation) {
  TNetGenre* t = Table(true);
  if (t == nullptr || !t->Existe(numero) || ViolationInvalide(violation)) return false;
  TErreur* e = t->Modifier(numero, &violation);
  const bool ok = e == nullptr;
  Liberer(e);
  return ok;
}

// The default violation is refused here: deleting it would switch tracking off. Only FermerTables
// removes it.
bool TGestionViolationsBase::SupprimerViolation(std::uint32_t numero) {
  TNetGenre* t = Table(true);
  TypeArticleViolation v;
  if (t == nullptr || !LireViolation(numero, v) || EstViolationParDefaut(v)) return false;
  bool ok = true;
  TNetGenre* r = Table(false);
  // The relations are destroyed directly in the table and not through SupprimerRelation, which
  // goes on to delete a violation left without relations, the very one being deleted here.
  for (std::uint32_t n : RelationsDeViolation(numero)) {
    TErreur* e = r->Detruire(n);
    if (e != nullptr) ok = false;
    Liberer(e);
  }
  TErreur* e = t->Detruire(numero);
  if (e != nullptr) ok = false;
  Liberer(e);
  return ok;
}

std::uint32_t TGestionViolationsBase::CreerRelation(const TypeRelationViolationCours& relation) {
  TNetGenre* t = Table(false);
  if (t == nullptr || RelationInvalide(relation)) return 0;
  TypeRelationViolationCours copie = relation;
  std::uint32_t numero = 0;
  TErreur* e = t->Creer(&copie, numero);
  const bool ok = e == nullptr;
  Liberer(e);
  return ok ? numero : 0;
}

bool TGestionViolationsBase::ModifierRelation(std::uint32_t numero, const TypeRelationViolationCours& relation) {
  TNetGenre* t = Table(false);
  if (t == nullptr || !t->Existe(numero) || RelationInvalide(relation)) return false;
  TErreur* e = t->Modifier(numero, &relation);
  const bool ok = e == nullptr;
  Liberer(e);
  return ok;
}

// The relation is read before it is destroyed, because its violation's number is needed afterwards
// to delete that violation if this was its last relation.
bool TGestionViolationsBase::SupprimerRelation(std::uint32_t numero) {
  TNetGenre* t = Table(false);
  TypeRelationViolationCours r;
  if (t == nullptr || !LireRelation(numero, r)) return false;
  TErreur* e = t->Detruire(numero);
  const bool ok = e == nullptr;
  Liberer(e);
  if (ok) SupprimerViolationSansRelation(r.NumeroViolation);
  return ok;
}

// The default violation's record is the switch itself, so the state is stored in the base and
// follows its rollbacks. The remembered answer holds only for the same table handle with the same
// stamp; with a nil handle the base is asked each time.
bool TGestionViolationsBase::EstActif() const {
  // Asked at every place a softened rule weighs: the answer is read again only once the
  // violation table changed (rollbacks included) or was opened again.
  if (Violations != nullptr && Violations == ActifTable && TypeQo::EstampilleDe(Violations) == ActifEstampille)
    return ActifConnu;
  ActifConnu = NumeroViolationParDefaut(Base) != 0;
  ActifTable = Violations;
  ActifEstampille = TypeQo::EstampilleDe(Violations);
  return ActifConnu;
}

// Runs the step in a transaction and commits only if it answers true. On false or on an exception
// the changes are rolled back and the table handles fetched again, the exception then being passed
// on. Without a base the step is not run and the answer is false.
template <class F>
bool TGestionViolationsBase::EnTransaction(F&& etape) {
  if (Base == nullptr) return false;
  TNetTransaction* transaction = Base->DebuterTransaction(false);
  bool ok = false;
  try {
    ok = etape();
  } catch (...) {
    transaction->Annuler();
    (void)OuvrirTables();
    throw;
  }
  if (!ok) {
    transaction->Annuler();
    (void)OuvrirTables();
    return false;
  }
  TErreur* e = transaction->Valider();
  ok = e == nullptr;
  Liberer(e);
  return ok;
}

// Does nothing when tracking is already in the wanted state. Switching on is a full rebuild from
// the courses; switching off empties the tables and gives up the snapshot only once the
// transaction has succeeded, so a failure leaves both as they were.
bool TGestionViolationsBase::Activer(bool actif, TValeursPlacesAssouplies& valeurs) {
  if (actif == EstActif()) return true;
  if (actif) return ReconstruireViolations(valeurs);
  const bool ok = EnTransaction([&] { return FermerTables(); });
  if (ok) LibererInstantane();
  return ok;
}

bool TGestionViolationsBase::ReconstruireViolations(TValeursPlacesAssouplies& valeurs) {
  LibererInstantane();
  return EnTransaction([&] {
    if (!FermerTables() || !OuvrirTables()) return false;
    // This must come before the courses are evaluated: it turns tracking on, and EvaluerCours
    // returns at once while tracking is off.
    if (CreerViolation(ViolationParDefaut()) == 0) return false;
    ISourceCours* source = Source().Source;
    if (source == nullptr) return true;
    const std::span<const std::uint32_t> tous = source->TousLesCours();
    std::vector<std::uint32_t> cours;
    for (std::uint32_t n : tous) {
      TCoursMoteur c;
      if (source->LireCours(n, c) && c.StatutCours == StatutEnseignement) cours.push_back(n);
    }
    // The gauge counts down the courses left; every 10 the application handles its waiting
    // messages, the base's table positions kept around it.
    const auto travail = [&] {
      DefinirJaugeDonnees(Base->Contexte(), static_cast<std::uint32_t>(cours.size()));
      std::size_t restant = cours.size();
      for (std::uint32_t n : cours) {
        TCoursMoteur c;
        // The course is read again at its turn, because handling messages between two courses may
        // have changed it since the list was made.
        if (source->LireCours(n, c)) EvaluerCours(n, c.DomaineCours, valeurs, c.Place);
        // With 25 courses the count left reaches 20, 10 and 0 after the 5th, 15th and 25th course,
        // so the messages are handled three times, the last time with the gauge at 0.
        if (--restant % 10 != 0) continue;
        DefinirJaugeDonnees(Base->Contexte(), static_cast<std::uint32_t>(restant));
        Base->EmpilerPositions();
        // The positions are restored by a destructor, so they are unstacked even when handling the
        // messages throws and the exception travels up to EnTransaction.
        struct TPositionsGardees {
          TNetBaseZoK* Base;
          ~TPositionsGardees() { Base->DepilerPositions(); }
        } garde{Base};
        TraiterMessagesEnAttenteDonnees(Base->Contexte());
      }
    };
    // Under the base's waiting window when one is installed.
    std::string titre;
    TraduireCle("WinGestionViolationReconstructionDesAssouplissements", titre);
    ExecuterAvecPatienceDonnees(Base->Contexte(), titre, travail);
    return true;
  });
}

// The request is dropped whether or not the rebuild succeeded, and also when tracking was already
// on; a failed rebuild is not tried again by itself.
void TGestionViolationsBase::ReconstruireSiDemande(TValeursPlacesAssouplies& valeurs) {
  if (ReconstructionDemandee && !EstActif()) (void)Activer(true, valeurs);
  ReconstructionDemandee = false;
}

// Brings the records of one course up to date with where it lies now. The place argument is the
// one whose contributions are withdrawn; recording then uses the place read from the source. A
// father is skipped, as its children carry the contributions. An unplaced course is only
// withdrawn.
void TGestionViolationsBase::EvaluerCours(std::uint32_t cours, TMotSemaines semaines, TValeursPlacesAssouplies& valeurs,
                                          std::uint32_t place) {
  ISourceCours* source = Source().Source;
  if (source == nullptr || !EstActif()) return;
  TCoursMoteur c;
  if (!source->LireCours(cours, c) || c.Parente == ParentePere) return;
  // A grid of 50 places numbers them 0 to 49, so 50 stands for not placed, and nothing is
  // withdrawn for it.
  const std::uint32_t nonPlace = valeurs.Grille().NombrePlaces;
  // Must be read before the withdrawal, which can delete these violations and with them the only
  // trace that the course took part in them.
  std::vector<TViolationPotentielle> semaineEntiere = ViolationsSemaineEntiereDuCours(cours, semaines);
  if (place != nonPlace) RetirerContributions(cours, semaines, valeurs.Jeu(), place);
  if (!c.EstPlace()) return;
  std::uint32_t p = c.Place;
  std::uint32_t pere = cours;
  // A child lies at its father's place and the values are computed for the father, so both the
  // place and the number are taken from him. When he is not placed there is nothing to record.
  if (c.Parente == ParenteFils) {
    TCoursMoteur f;
    if (!source->LireCours(c.CoursPere, f) || !f.EstPlace()) return;
    p = f.Place;
    pere = c.CoursPere;
  }
  const TMotSemaines appariees = Source().Parametres != nullptr ? Source().Parametres->SemainesAppariees : MotAnnee;
  // Filling the values is done only when those held do not already answer for this course, these
  // weeks and this place.
  if (JeuAnnuel != nullptr && !valeurs.CalculValide(pere, semaines, p, {}, appariees))
    JeuAnnuel->RemplirValeursPlacesCoursPlace(pere, semaines, valeurs, {});
  EnregistrerViolationsDuCoursCourant(cours, semaines, valeurs);
  // A whole-week tally counts every course of its resource and of the resources sharing its
  // timetable, wherever it lies in the week, while the course's own values list only the
  // violations of its own resources: a placed course takes its part in the whole-week
  // violations of those resources, and one that it alone kept over its softening before the
  // change is recorded again when it still is.
  const TMotSemaines w = semaines & c.DomaineCours;
  ISourceCours& s = *source;
  for (std::uint32_t n : s.RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (!s.LireRelation(n, r) || (r.Domaine & w) == 0) continue;
    for (std::uint32_t numero : ViolationsDesRessourcesLiees(r.Genre, r.Ressource)) {
      TypeArticleViolation v;
      if (LireViolation(numero, v)) AjouterViolationSemaineEntiere(v, w, semaineEntiere);
    }
  }
  for (const TViolationPotentielle& p : semaineEntiere) {
    const std::uint32_t numero = ChercherViolation(p);
    // A course that already has a relation to the violation is left out, otherwise its
    // contribution would be added to the tally twice. The last argument has the weeks weighed by
    // the softening, so those within it are not kept.
    if (numero == 0 || RelationsDIndex(5, cours, numero, true).empty())
      (void)EnregistrerViolationPotentielle(cours, w, p, valeurs.Jeu(), nullptr, true);
  }
}

// Lists the whole-week violations the course contributes to without an accomplice, on the given
// weeks. Index 5 is the relations by contributing course; the 0 is unused there because no
// violation is given.
std::vector<TViolationPotentielle> TGestionViolationsBase::ViolationsSemaineEntiereDuCours(std::uint32_t cours,
                                                                                          TMotSemaines semaines) const {
  std::vector<TViolationPotentielle> potentielles;
  for (std::uint32_t n : RelationsDIndex(5, cours, 0, false)) {
    TypeRelationViolationCours r;
    TypeArticleViolation v;
    if (LireRelation(n, r) && r.NumeroCompliceEsclave == 0 && LireViolation(r.NumeroViolation, v))
      AjouterViolationSemaineEntiere(v, MotDe(r.DomaineContribution) & semaines, potentielles);
  }
  return potentielles;
}

// The weeks only decide whether the violation is listed; the entry then carries all its violated
// weeks, and the caller narrows them when recording. An identity already listed is skipped, so a
// violation reached through several resources of a course appears once. Nothing is added without
// grid parameters.
void TGestionViolationsBase::AjouterViolationSemaineEntiere(const TypeArticleViolation& v, TMotSemaines semaines,
                                                            std::vector<TViolationPotentielle>& potentielles) const {
  const TParametresGrilleMoteur* parametres = Source().Parametres;
  if (parametres == nullptr || EstViolationParDefaut(v) || v.Identite.GenrePlage != PlageSemaine) return;
  if ((MotDe(v.SemainesViolees) & semaines) == 0) return;
  if (std::any_of(potentielles.begin(), potentielles.end(),
                  [&](const TViolationPotentielle& p) { return p.Identite == v.Identite; }))
    return;
  // The potential violation of a whole week: its span is the grid, its weeks those violated.
  TViolationPotentielle p;
  p.Famille = ClasseDeViolation(v.Identite.Diagnostic);
  p.Identite = v.Identite;
  p.Semaines = MotDe(v.SemainesViolees);
  p.PlaceSituee = v.PlaceSituee;
  p.Excedent = v.LongueurSituee;
  p.PremierePlace = 0;
  p.Longueur = parametres->Dimensions.NombrePlaces;
  potentielles.push_back(p);
}

// The courses are taken at their current place. A number that cannot be read is passed over
// without stopping the others.
void TGestionViolationsBase::EvaluerListeDeCours(std::span<const std::uint32_t> cours, TMotSemaines semaines,
                                                 TValeursPlacesAssouplies& valeurs) {
  ISourceCours* source = Source().Source;
  if (source == nullptr) return;
  for (std::uint32_t n : cours) {
    TCoursMoteur c;
    if (source->LireCours(n, c)) EvaluerCours(n, semaines, valeurs, c.Place);
  }
}

// The weeks are first cut down to those of the course. The violations are recorded before the
// neighbours are looked at, so that their evaluation finds this course's records already in the
// tables.
void TGestionViolationsBase::EnregistrerViolationsDuCoursCourant(std::uint32_t cours, TMotSemaines semaines,
                                                                 TValeursPlacesAssouplies& valeurs) {
  if (!EstActif() || Source().Source == nullptr) return;
  TCoursMoteur c;
  if (!Source().Source->LireCours(cours, c)) return;
  std::vector<std::uint32_t> violations;
  const TMotSemaines w = semaines & c.DomaineCours;
  EnregistrerViolationsDuCours(cours, w, valeurs, violations);
  ReevaluerCoursVoisins(cours, c.Place, c.Duree, true, valeurs.Jeu(), w);
}

// Re-evaluates the courses tied to violations that share a resource and a day with this course,
// when it touches the half-board window. A violation is kept when Chevauchent answers the value of
// sens: true after recording a course, false after withdrawing one. Without EtatVoisins, grid
// parameters or half-board, nothing is done.
void TGestionViolationsBase::ReevaluerCoursVoisins(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                                   bool sens, TJeuDAssouplissements* jeu, TMotSemaines semaines) {
  const TParametresGrilleMoteur* p = Source().Parametres;
  ISourceCours* source = Source().Source;
  if (!EstActif() || p == nullptr || source == nullptr || EtatVoisins == nullptr || !p->AvecDemiPension) return;
  const TDimensionsGrille& grille = p->Dimensions;
  // These starting values give an empty window when no service is in use: the start stays at or
  // beyond the end and the method returns below.
  if (grille.PlacesParJour == 0 || place >= grille.NombrePlaces) return;
  // The half-board window: from the first service's start to the last one's end.
  std::uint32_t debut = grille.PlacesParJour, fin = 0;
  for (const TServiceDemiPensionMoteur& service : p->ServicesDemiPension)
    if (service.Utilise && service.Debut < service.Fin) {
      debut = std::min(debut, service.Debut);
      fin = std::max(fin, service.Fin);
    }
  // With 20 places a day, place 26 is day 1, step 6. For services 8 to 10 and 10 to 12 the window
  // is 8 to 12: a course of 2 places ends at 8 and stays outside, one of 3 places reaches into it.
  const std::uint32_t jour = place / grille.PlacesParJour, pas = place % grille.PlacesParJour;
  if (debut >= fin || pas >= fin || pas + duree <= debut) return;
  // Evaluating a neighbour can come back here for that neighbour. A course already on the stack is
  // not started again, which is what ends the recursion.
  if (std::find(CoursEnCours.begin(), CoursEnCours.end(), cours) != CoursEnCours.end()) return;
  CoursEnCours.push_back(cours);
  // Takes the course off the stack on every way out, exceptions included; calls nest, so the last
  // entry is this call's own.
  struct TRetrait {
    std::vector<std::uint32_t>& Liste;
    ~TRetrait() { Liste.pop_back(); }
  } retrait{CoursEnCours};
  // The resources of the course on the weeks.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (std::uint32_t n : source->RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (source->LireRelation(n, r) && (r.Domaine & semaines) != 0) ressources.emplace_back(r.Genre, r.Ressource);
  }
  // The numbers are copied out first because the evaluations below create and delete violations.
  // Sorting makes the order independent of the cursor's.
  std::vector<std::uint32_t> numeros;
  if (Violations != nullptr) {
    TypeCurseurQo curseur;
    TypeQo::OuvrirCurseurAuDebut(curseur, Violations, 0);
    const void* article = nullptr;
    while (TypeQo::CurseurArticle(curseur, article)) numeros.push_back(curseur.Numero);
    std::sort(numeros.begin(), numeros.end());
  }
  std::vector<std::uint32_t> voisins;
  for (std::uint32_t n : numeros) {
    TypeArticleViolation v;
    if (!LireViolation(n, v) || EstViolationParDefaut(v) || v.PlaceSituee >= grille.NombrePlaces) continue;
    if (jour < v.Identite.PremierJour || jour > v.Identite.DernierJour) continue;
    if (std::find(ressources.begin(), ressources.end(), std::make_pair(v.Identite.Genre, v.Identite.Ressource)) ==
        ressources.end())
      continue;
    if (Chevauchent(place, duree, v.PlaceSituee, v.LongueurSituee) != sens) continue;
    for (std::uint32_t k : RelationsDeViolation(n)) {
      TypeRelationViolationCours r;
      if (!LireRelation(k, r)) continue;
      // Both sides of the relation are neighbours; the 0 of a relation without accomplice is
      // removed below.
      voisins.push_back(r.NumeroCours);
      voisins.push_back(r.NumeroCompliceEsclave);
    }
  }
  std::sort(voisins.begin(), voisins.end());
  voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
  std::erase_if(voisins, [&](std::uint32_t c) {
    return c == 0 || std::find(CoursEnCours.begin(), CoursEnCours.end(), c) != CoursEnCours.end();
  });
  if (voisins.empty()) return;
  // A separate set of values is used for the neighbours, so those the caller is still working with
  // keep what was computed for its own course.
  TValeursPlacesAssouplies fraiches(*EtatVoisins, grille, jeu, this);
  // Neighbours are evaluated on all their own weeks, not only on those of the course that led
  // here.
  for (std::uint32_t n : voisins) {
    TCoursMoteur c;
    if (source->LireCours(n, c)) EvaluerCours(n, c.DomaineCours, fraiches, c.Place);
  }
}

// Renames the old course in each of the four roles a relation can give it, then withdraws the new
// course from weeks it does not have. If the weeks given are 1 to 4 and the new course has 1 to 3,
// week 4 is withdrawn. The new course must already exist in the base, or the changed relations are
// refused and the answer is false.
bool TGestionViolationsBase::RemplacerCours(std::uint32_t ancien, std::uint32_t nouveau, TMotSemaines semaines,
                                            TJeuDAssouplissements* jeu) {
  if (!EstActif() || ancien == nouveau) return true;
  using TRel = TypeRelationViolationCours;
  // Each index is paired with the field it is keyed on: course, its father, accomplice,
  // accomplice's father.
  constexpr std::pair<std::int32_t, std::uint32_t TRel::*> champs[] = {{5, &TRel::NumeroCours},
                                                                         {7, &TRel::NumeroCoursPere},
                                                                         {6, &TRel::NumeroCompliceEsclave},
                                                                         {8, &TRel::NumeroPereCompliceEsclave}};
  bool ok = true;
  for (const auto& [index, champ] : champs)
    for (std::uint32_t n : RelationsDIndex(index, ancien, 0, false)) {
      TRel r;
      // The field is tested again on the record just read, so a relation that no longer names the
      // old course is left alone.
      if (!LireRelation(n, r) || r.*champ != ancien) continue;
      r.*champ = nouveau;
      ok = ModifierRelation(n, r) && ok;
    }
  TCoursMoteur c;
  if (Source().Source != nullptr && Source().Source->LireCours(nouveau, c))
    RetirerContributions(nouveau, semaines & ~c.DomaineCours, jeu, c.Place);
  return ok;
}

// Moves the old course's relations to the new one, as course and then as accomplice. When the new
// course already has a relation to the same violation in that role, the two are merged into it, so
// that a pair of course and violation is not recorded twice.
bool TGestionViolationsBase::FusionnerCours(std::uint32_t ancien, std::uint32_t nouveau) {
  if (!EstActif() || ancien == nouveau) return true;
  using TRel = TypeRelationViolationCours;
  const std::uint32_t pere = Source().Source != nullptr ? CoursPereDe(*Source().Source, nouveau) : nouveau;
  bool ok = true;
  std::vector<std::uint32_t> aSupprimer;
  for (const bool commeComplice : {false, true}) {
    const std::int32_t index = commeComplice ? 6 : 5;
    for (std::uint32_t n : RelationsDIndex(index, ancien, 0, false)) {
      TRel r;
      if (!LireRelation(n, r)) continue;
      const std::vector<std::uint32_t> memes = RelationsDIndex(index, nouveau, r.NumeroViolation, true);
      if (!memes.empty()) {
        TRel m;
        if (!LireRelation(memes.front(), m)) continue;
        // The merged course contributes wherever either did, but the violation stays without it
        // only where both said so. Contribution weeks 1, 2 and 2, 3 give 1, 2, 3; the weeks
        // without the course 1, 2 and 2, 3 give only 2.
        m.DomaineContribution = DomaineDe(MotDe(m.DomaineContribution) | MotDe(r.DomaineContribution));
        m.DomaineSiAbsent = DomaineDe(MotDe(m.DomaineSiAbsent) & MotDe(r.DomaineSiAbsent));
        ok = ModifierRelation(memes.front(), m) && ok;
        aSupprimer.push_back(n);
        continue;
      }
      if (commeComplice) {
        r.NumeroCompliceEsclave = nouveau;
        r.NumeroPereCompliceEsclave = pere;
      } else {
        r.NumeroCours = nouveau;
        r.NumeroCoursPere = pere;
      }
      ok = ModifierRelation(n, r) && ok;
    }
  }
  // Deletion waits until both roles are done. Each relation is read again first, because one may
  // be listed twice or be gone already.
  for (std::uint32_t n : aSupprimer) {
    TRel r;
    if (LireRelation(n, r)) ok = SupprimerRelation(n) && ok;
  }
  return ok;
}

// One relation of the course, in either role and on any week of the year, is enough to switch
// tracking off for the whole base. True only when it was switched off here.
bool TGestionViolationsBase::DesactiverSiRelation(std::uint32_t cours, TValeursPlacesAssouplies& valeurs) {
  if (!EstActif()) return false;
  std::vector<std::uint32_t> commeCours, commeComplice;
  CollecterRelationsDuCours(cours, MotAnnee, {}, commeCours, commeComplice);
  if (commeCours.empty() && commeComplice.empty()) return false;
  return Activer(false, valeurs);
}

// Takes the course out of the violations on the given weeks, both as course and as accomplice.
// Relations to delete are only listed along the way and deleted at the end, so the loop skips
// those already listed. The place is the one the course held, used at the end to find its
// neighbours.
void TGestionViolationsBase::RetirerContributions(std::uint32_t cours, TMotSemaines semaines, TJeuDAssouplissements* jeu,
                                                  std::uint32_t place) {
  if (!EstActif()) return;
  std::vector<std::uint32_t> commeCours, commeComplice;
  CollecterRelationsDuCours(cours, semaines, {}, commeCours, commeComplice);
  std::vector<std::uint32_t> aSupprimer;
  const auto supprimee = [&](std::uint32_t n) { return std::find(aSupprimer.begin(), aSupprimer.end(), n) != aSupprimer.end(); };
  for (const std::vector<std::uint32_t>* liste : {&commeCours, &commeComplice})
    for (std::uint32_t n : *liste) {
      TypeRelationViolationCours r;
      TypeArticleViolation v;
      if (supprimee(n) || !LireRelation(n, r) || !LireViolation(r.NumeroViolation, v)) continue;
      const TMotSemaines x = MotDe(r.DomaineContribution) & semaines;
      if (x == 0) continue;
      // The softening is looked up with the violated weeks as they were, before the loop below
      // removes some.
      TAssouplissement* s = jeu != nullptr ? jeu->ChercherPourIdentite(v.Identite, MotDe(v.SemainesViolees)) : nullptr;
      const TMotSemaines avant = MotDe(v.SemainesViolees);
      TMotSemaines violees = avant;
      PourChaqueSemaine(x & MotAnnee, [&](std::int32_t w) {
        const auto k = static_cast<std::size_t>(w - 1);
        RetirerContribution(v.Identite.Diagnostic, v.Cumuls[k], r.Contribution);
        // A relation with an accomplice weighs 2, another 1, and the count stops at 0 rather than
        // wrapping round. From a count of 3, a weight of 2 leaves 1 and the week is no longer
        // violated; from 4 it leaves 2, and the week stays unless the softening finds the
        // remaining tally respected.
        v.Comptes[k] = v.Comptes[k] >= PoidsRelation(r) ? v.Comptes[k] - PoidsRelation(r) : 0;
        if (v.Comptes[k] < 2 || (s != nullptr && s->Evaluer(v.Identite, v.Cumuls[k]).Respecte != 0))
          violees &= ~MotSemaine(w);
      });
      v.SemainesViolees = DomaineDe(violees);
      if (violees == 0) {
        // The relations are found through the violation, so they are listed before it is deleted;
        // the last loop then removes those that still exist.
        const std::vector<std::uint32_t> toutes = RelationsDeViolation(r.NumeroViolation);
        SupprimerViolationCourante(r.NumeroViolation, s, false);
        aSupprimer.insert(aSupprimer.end(), toutes.begin(), toutes.end());
        continue;
      }
      (void)ModifierViolation(r.NumeroViolation, v);
      const TMotSemaines contribution = MotDe(r.DomaineContribution);
      // A course contributing on weeks 1 to 4 and withdrawn from 1 and 2 keeps its relation for 3
      // and 4; with no week left the relation is deleted.
      if ((contribution & ~semaines) != 0) {
        r.DomaineContribution = DomaineDe(contribution & ~semaines);
        (void)ModifierRelation(n, r);
      } else {
        aSupprimer.push_back(n);
      }
      // Once a week has left the violation, no relation may still claim it: the others are cut
      // down to the weeks that remain, and those left with none are deleted.
      if (violees != avant)
        for (std::uint32_t autre : RelationsDeViolation(r.NumeroViolation)) {
          TypeRelationViolationCours a;
          if (supprimee(autre) || !LireRelation(autre, a)) continue;
          const TMotSemaines reste = MotDe(a.DomaineContribution) & violees;
          if (reste == 0) {
            aSupprimer.push_back(autre);
            continue;
          }
          a.DomaineContribution = DomaineDe(reste);
          (void)ModifierRelation(autre, a);
        }
      // The listed relations are still in the table at this point, so they are passed as excluded;
      // counted in, they would falsify what remains without each course.
      MettreAJourDomainesSiAbsent(r.NumeroViolation, s, aSupprimer);
    }
  // SupprimerRelation also removes a violation that loses its last relation, and some listed
  // relations may have gone with their violation, hence the test.
  for (std::uint32_t n : aSupprimer)
    if (Relations != nullptr && TypeQo::Existe(Relations, n)) (void)SupprimerRelation(n);
  TCoursMoteur c;
  if (Source().Source != nullptr && Source().Source->LireCours(cours, c))
    ReevaluerCoursVoisins(cours, place, c.Duree, false, jeu, semaines);
}

// Evaluates again the placed teaching courses of the given resources after their softening
// changed. The array is indexed by genre, 0 to 4. A course found through several resources is
// evaluated once, after the sort and the removal of duplicates.
void TGestionViolationsBase::MettreAJourAssouplissement(const std::array<std::vector<std::uint32_t>, 5>& ressourcesParGenre,
                                                        TMotSemaines semaines, TValeursPlacesAssouplies& valeurs) {
  ISourceCours* source = Source().Source;
  if (!EstActif() || source == nullptr) return;
  std::vector<std::uint32_t> cours;
  for (std::uint8_t genre = 0; genre < ressourcesParGenre.size(); ++genre)
    for (std::uint32_t ressource : ressourcesParGenre[genre]) {
      std::vector<std::uint32_t> trouves;
      CollecterCousinsDeRessource(*source, genre, ressource, StatutsEnseignement, semaines, &CoursPlaceSurSemaines,
                                  trouves, false, false);
      cours.insert(cours.end(), trouves.begin(), trouves.end());
    }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  const auto travail = [&] {
    for (std::uint32_t n : cours) {
      TCoursMoteur c;
      if (source->LireCours(n, c)) EvaluerCours(n, semaines, valeurs, c.Place);
    }
  };
  // Up to 19 courses are handled directly; from 20 on the same work runs under the waiting window,
  // if there is a base with a context to show it.
  if (cours.size() < 20 || Base == nullptr || Base->Contexte() == nullptr) {
    travail();
    return;
  }
  std::string titre;
  TraduireCle("WinGestionViolationMajAssouplissement", titre);
  ExecuterAvecPatienceDonnees(Base->Contexte(), titre, travail);
}

// A genre above 4 leaves all the lists empty, so nothing is evaluated.
void TGestionViolationsBase::MettreAJourAssouplissementRessource(std::uint8_t genre, std::uint32_t ressource,
                                                                 TMotSemaines semaines,
                                                                 TValeursPlacesAssouplies& valeurs) {
  std::array<std::vector<std::uint32_t>, 5> ressources;
  if (genre < ressources.size()) ressources[genre].push_back(ressource);
  MettreAJourAssouplissement(ressources, semaines, valeurs);
}

// Records the state of the violations before a calculation. With softening allowed, only those
// beyond their softening are kept; without it, all those for which a softening is found. When
// tracking is off the snapshot is left empty.
void TGestionViolationsBase::ConstruireInstantane(TJeuDAssouplissements& jeu, TMotSemaines semaines) {
  Instantane.clear();
  if (!EstActif() || Violations == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, Violations, 0);
  const void* article = nullptr;
  std::vector<std::uint32_t> numeros;
  while (TypeQo::CurseurArticle(curseur, article)) numeros.push_back(curseur.Numero);
  std::sort(numeros.begin(), numeros.end());
  for (std::uint32_t n : numeros) {
    TypeArticleViolation v;
    if (!LireViolation(n, v) || EstViolationParDefaut(v)) continue;
    TAssouplissement* s = jeu.ChercherPourIdentite(v.Identite, MotDe(v.SemainesViolees));
    if (s == nullptr || (jeu.AvecAssouplissement && ProblemesDeViolation(n, s, semaines) == 0)) continue;
    TypeInstantaneViolation i;
    i.Identite = v.Identite;
    i.Semaines = semaines & MotDe(v.SemainesViolees);
    // Evaluations are filled only for the weeks both asked for and violated; week 1 is at index 0.
    // The other entries keep their initial value and are to be read only with the record's weeks.
    PourChaqueSemaine(i.Semaines & MotAnnee, [&](std::int32_t w) {
      const auto k = static_cast<std::size_t>(w - 1);
      i.Evaluations[k] = s->Evaluer(v.Identite, v.Cumuls[k]);
    });
    Instantane[baseCleInstantane(v.Identite)] = i;
  }
}

// The current snapshot is stacked first, so a calculation may start inside another. Each start
// needs its ArreterCalcul, which brings the outer snapshot back.
void TGestionViolationsBase::DemarrerCalcul(TJeuDAssouplissements& jeu, TMotSemaines semaines) {
  InstantanesGardes.push_back(std::move(Instantane));
  Instantane.clear();
  ConstruireInstantane(jeu, semaines);
}

// A stop without a start finds the stack empty and leaves the current snapshot as it is.
void TGestionViolationsBase::ArreterCalcul() {
  if (InstantanesGardes.empty()) return;
  Instantane = std::move(InstantanesGardes.back());
  InstantanesGardes.pop_back();
}

// The pointer leads into the current snapshot and must not be kept once that is rebuilt or
// released.
const TypeInstantaneViolation* TGestionViolationsBase::ChercherDansInstantane(const TypeIdentiteViolation& identite) const {
  const auto it = Instantane.find(baseCleInstantane(identite));
  return it != Instantane.end() ? &it->second : nullptr;
}

// A violation counts once however many of the weeks it shares, and one recorded with no week in
// common is not counted.
std::uint32_t TGestionViolationsBase::CompterDansInstantane(std::uint8_t genre, std::uint32_t ressource,
                                                            TMotSemaines semaines) const {
  std::uint32_t n = 0;
  for (const auto& [cle, i] : Instantane)
    if (i.Identite.Genre == genre && i.Identite.Ressource == ressource && (i.Semaines & semaines) != 0) ++n;
  return n;
}

// Tracking is switched off once the base is saved, which empties the tables. A failure there is
// not reported: the answer is true in every case.
bool TGestionViolationsBase::ApresSauverBase(TValeursPlacesAssouplies& valeurs) {
  (void)Activer(false, valeurs);
  return true;
}

// The handles are dropped before the restore so that none is used while the base's tables are
// being replaced. Until ApresRestaurerBase, relations and violations are refused or not found
// through them.
bool TGestionViolationsBase::AvantRestaurerBase() {
  Violations = Relations = nullptr;
  return true;
}

// Fetches the handles of the restored tables; the tracking state is then read again from the base
// when next asked, by way of the handle and its stamp.
bool TGestionViolationsBase::ApresRestaurerBase() {
  (void)OuvrirTables();
  return true;
}

}  // namespace brevanor
