/*
 * Joins course records that carry the same identifier back into one record.
 * CompacterCoursIdentifiant loops: a search compares the course with the others of its identifier
 * and gives the roots of the matching families, then FusionnerCours absorbs the first root and the
 * search starts again. Absorption moves the relations first, then the weeks, state and modes of
 * the course record, then the cancellations, and deletes the absorbed family last, because each
 * earlier step still reads it. The steps share the base's course table and its current record, so
 * positions are held around the code that moves it.
 */
#include "model/timetable/weeks/CompactageCours.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/ListeNumerosCourte.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Whether the table holds the course kind's index by identifier, on that column alone.
bool compactageIndexDesIdentifiants(const void* q) {
  const TypeQo* e = TypeQo::Etat(q);
  // Guards the access to Index just below: a table with too few indexes answers false and gets the
  // full read.
  if (e->NombreIndex <= TCours::IndexIdentifiant) return false;
  const auto& colonnes = e->Index[static_cast<std::size_t>(TCours::IndexIdentifiant)].Colonnes;
  return colonnes.size() == 1 && colonnes[0].Decalage == offsetof(TypeCours, IdentifiantCours);
}

// The courses of the identifier, in ident order, read once: the records of the identifier are
// walked in the identifier's index from the first of them, then put in the ident index's order
// (ident, then number), and the table's position is left as it is. A table without that index
// is read whole in the ident index.
void compactageMemeIdentifiant(TNetBase* base, std::uint32_t identifiant, TListeNumerosCourte<>& cours) {
  TNetGenre* t = TCours::Table(base);
  // Identifier 0 gathers nothing, so a course without an identifier finds no partner and is not
  // merged.
  if (t == nullptr || t->Curseur() == nullptr || identifiant == 0) return;
  void* q = t->Curseur();
  if (!compactageIndexDesIdentifiants(q)) {
    // Positions run from 1 to the record count. Reading in the ident index already gives the
    // wanted order, so this branch needs no sort.
    const std::uint32_t nombre = TypeQo::NombreArticles(q);
    for (std::uint32_t p = 1; p <= nombre; ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(q, p, 1);
      const auto* c = n != 0 ? static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(q, n)) : nullptr;
      if (c != nullptr && c->IdentifiantCours == identifiant) cours.Ajouter(n);
    }
    return;
  }
  // The caller's list may already hold numbers; only those added from here on are sorted.
  const std::size_t debut = cours.Liste().size();
  TypeCours cle;
  cle.IdentifiantCours = identifiant;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, q, TCours::IndexIdentifiant, &cle);
  const void* article = nullptr;
  // Equal identifiers lie side by side in this index, so the first record with another identifier
  // ends the walk.
  while (TypeQo::CurseurArticle(curseur, article) &&
         static_cast<const TypeCours*>(article)->IdentifiantCours == identifiant)
    cours.Ajouter(curseur.Numero);
  // Taken once the adding is over, since a growing list could move its storage.
  const std::span<std::uint32_t> trouves = cours.Liste().subspan(debut);
  if (trouves.size() < 2) return;
  const auto ident = [q](std::uint32_t n) {
    return static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(q, n))->Ident;
  };
  // The number settles equal idents, which keeps the order the same from run to run: ident 7
  // number 12, ident 7 number 9 and ident 3 number 20 come out as 20, 9, 12.
  std::sort(trouves.begin(), trouves.end(), [&ident](std::uint32_t a, std::uint32_t b) {
    const std::uint32_t ia = ident(a), ib = ident(b);
    return ia != ib ? ia < ib : a < b;
  });
}

// Not placed and in failure count as one state, by turning the first into the second before
// comparing. Other states must match exactly, so a placed course and an imposed one differ.
bool compactageEtatsEgaux(std::uint8_t a, std::uint8_t b) {
  const auto norm = [](std::uint8_t e) { return e == EC_NonPlace ? static_cast<std::uint8_t>(EC_EnEchec) : e; };
  return norm(a) == norm(b);
}

// Whether the relation says more than which resource it ties to the course: an alternation,
// weighting, subject or group name. Both 0 and the base's own empty record mean none: with 3 as
// the empty alternation, 0 and 3 do not count and 5 does. Without a context or references, just 0
// means none.
bool compactageAPrecision(TNetBase* base, const TypeRelationCoursRessource& r) {
  IReferencesEmploiDuTemps* refs = base->Contexte() != nullptr
                                       ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References
                                       : nullptr;
  const std::uint32_t alternanceVide = refs != nullptr ? refs->AlternanceVide() : 0;
  const std::uint32_t matiereVide = refs != nullptr ? refs->MatiereVide() : 0;
  return (r.Alternance != 0 && r.Alternance != alternanceVide) || r.Ponderation != 0 ||
         (r.Matiere != 0 && r.Matiere != matiereVide) || r.NomGroupe.Longueur > 0;
}

// Widens the first domain in place; the answer is constant and carries no information.
bool compactageUnion(TypeDomaineHebdomadaire& d, const TypeDomaineHebdomadaire& ajout) {
  d = d | ajout;
  return true;
}

}  // namespace

// Compares teacher relations pair by pair on the same resource. A teacher found in one course
// alone does not make the answer false. When the answer is false, precision reflects just the
// relations of A read so far.
bool TCompactageCours::MemesRessources(TNetBase* base, std::uint32_t a, std::uint32_t b, bool& precision) {
  precision = false;
  bool precisionB = false;
  const auto relationsB = TRelationCoursRessource::RelationsDuCoursDeGenre(base, b, GenreProfesseur);
  for (std::uint32_t rb : relationsB) {
    TypeRelationCoursRessource y;
    if (TRelationCoursRessource::Lire(base, rb, y) && compactageAPrecision(base, y)) precisionB = true;
  }
  for (std::uint32_t ra : TRelationCoursRessource::RelationsDuCoursDeGenre(base, a, GenreProfesseur)) {
    TypeRelationCoursRessource x;
    if (!TRelationCoursRessource::Lire(base, ra, x)) continue;
    if (compactageAPrecision(base, x)) precision = true;
    for (std::uint32_t rb : relationsB) {
      TypeRelationCoursRessource y;
      if (!TRelationCoursRessource::Lire(base, rb, y) || y.Ressource != x.Ressource) continue;
      // The lengths are compared before the characters, so memcmp runs on two names of equal
      // length.
      if (y.Alternance != x.Alternance || y.Ponderation != x.Ponderation || y.Matiere != x.Matiere ||
          y.NomGroupe.Longueur != x.NomGroupe.Longueur ||
          std::memcmp(y.NomGroupe.Caracteres, x.NomGroupe.Caracteres, x.NomGroupe.Longueur) != 0)
        return false;
    }
  }
  if (!precision) precision = precisionB;
  return true;
}

bool TCompactageCours::CoursIdentiquesSelonMasque(TNetBase* base, std::uint32_t ia, std::uint32_t ib,
                                                  std::uint32_t m) {
  TypeCours a, b;
  if (!TCours::Lire(base, ia, a) || !TCours::Lire(base, ib, b)) return false;
  // A test whose bit is off counts as passed, but its condition is still evaluated. That costs
  // little on the two local copies; the comparisons that read relations sit under their own if
  // instead.
  const auto test = [m](std::uint32_t bit, bool vrai) { return (m & bit) == 0 || vrai; };
  if (!test(CI_Parente, a.Parente == b.Parente)) return false;
  // The volatile-children field matters for a father alone; for other courses a difference is
  // ignored.
  if (!test(CI_CoursFilsVolatiles, a.Parente != PC_CoursPere || a.CoursFilsVolatiles == b.CoursFilsVolatiles)) return false;
  if (!test(CI_Matiere, a.Matiere == b.Matiere) || !test(CI_Site, a.Site == b.Site) ||
      !test(CI_Ponderation, a.Ponderation == b.Ponderation) ||
      // The flag is a working field the table does not keep: the two must agree.
      !test(CI_AlternanceAutomatique, (a.AlternanceAutomatique != 0) == (b.AlternanceAutomatique != 0)) ||
      !test(CI_Modalite, a.Modalite == b.Modalite))
    return false;
  // Equal flags are not enough when co-teaching is set: the teachers the two courses share must
  // also carry the same precisions.
  if ((m & CI_CoEnseignement) != 0) {
    if (a.CoEnseignement != b.CoEnseignement) return false;
    bool precision = false;
    if (a.CoEnseignement != 0 && !MemesRessources(base, ia, ib, precision)) return false;
  }
  // The weeks must not overlap: weeks 1 to 10 against 11 to 20 pass, while 1 to 10 against 10 to
  // 20 fail on week 10. The same holds for the potential weeks.
  if (!test(CI_Discipline, a.Discipline == b.Discipline) ||
      !test(CI_ModaliteDElection, a.ModaliteDElection == b.ModaliteDElection) ||
      !test(CI_AvecInterClasse, a.AvecInterClasse == b.AvecInterClasse) ||
      !test(CI_InfosCours, a.InfosCours == b.InfosCours) || !test(CI_LibelleCours, a.LibelleCours == b.LibelleCours) ||
      !test(CI_Etat, compactageEtatsEgaux(a.Etat, b.Etat)) || !test(CI_Place, a.Place == b.Place) ||
      !test(CI_Duree, a.Duree == b.Duree) || !test(CI_Periode, a.Periode == b.Periode) ||
      !test(CI_ChoixSemaine, a.ChoixSemaine == b.ChoixSemaine) ||
      !test(CI_DomainesDisjoints, (a.DomaineCours & b.DomaineCours).EstVide()) ||
      !test(CI_PotentielsDisjoints, (a.DomainePotentiel & b.DomainePotentiel).EstVide()) ||
      !test(CI_ModeRepartition, a.ModeRepartition == b.ModeRepartition))
    return false;
  // Left for last because it reads relations, while most earlier tests compare fields already in
  // memory.
  if ((m & CI_Ressources) != 0) {
    const TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::AnneeEntiere();
    if (b.Parente == PC_CoursSimple) {
      bool precision = false;
      if (!MemesRessources(base, ia, ib, precision)) return false;
      if (precision && !TRelationCoursRessource::CoursOntMemesRessources(base, ia, ib, tout)) return false;
    } else if (!TRelationCoursRessource::CoursOntMemesRessources(base, ia, ib, tout)) {
      return false;
    }
  }
  return true;
}

// Works on the list as it stands: a matching course that is not a child adds its root once, and a
// child that does not match removes its family's root. Calling it again with a child therefore
// narrows an earlier result: with A and C listed, if A's child matches and C's does not, A alone
// remains.
bool TCompactageCours::ChercherCoursIdentiques(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return liste.empty();
  TListeNumerosCourte<> memes;
  compactageMemeIdentifiant(base, c.IdentifiantCours, memes);
  for (std::uint32_t autre : memes.Liste()) {
    if (autre == cours) continue;
    const std::uint8_t parente = TCours::GetParente(base, autre);
    // The mask includes the kinship test, so a child can match only another child, and a pass made
    // for a child adds nothing to the list.
    const bool identique = CoursIdentiquesSelonMasque(base, cours, autre, MasqueCompactageCours);
    const std::uint32_t racine = TCours::GetCoursPere(base, autre);
    if (parente != PC_CoursFils) {
      if (identique && std::find(liste.begin(), liste.end(), racine) == liste.end()) liste.push_back(racine);
    } else if (!identique) {
      liste.erase(std::remove(liste.begin(), liste.end(), racine), liste.end());
    }
  }
  return liste.empty();
}

bool TCompactageCours::ChercherCoursACompacter(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste) {
  // Needed because the search adds to and removes from what it is given, and the merge loop passes
  // the same vector on each turn.
  liste.clear();
  (void)ChercherCoursIdentiques(base, cours, liste);
  if (TCours::GetParente(base, cours) == PC_CoursPere) {
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      // The passes for children can only remove roots, so an empty list is final.
      if (liste.empty()) break;
      (void)ChercherCoursIdentiques(base, fils, liste);
    }
  }
  return !liste.empty();
}

namespace {

// K absorbs the course of its identifier whose family root is A.
bool compactageAbsorber(TNetBase* base, std::uint32_t k, std::uint32_t a) {
  // The partner is found by K's own identifier inside A's family. The same code thus serves the
  // kept course and each of its children.
  TypeCours courant;
  if (!TCours::Lire(base, k, courant)) return false;
  std::uint32_t absorbe = 0;
  TListeNumerosCourte<> memes;
  compactageMemeIdentifiant(base, courant.IdentifiantCours, memes);
  for (std::uint32_t x : memes.Liste())
    if (x != k && TCours::GetCoursPere(base, x) == a) absorbe = x;
  // A child of the kept course without a counterpart in A's family has nothing to take over; that
  // is a success, and the merge goes on.
  if (absorbe == 0) return true;
  TContexteApplication* contexte = base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(*contexte, numero).Acces;
  TNetGenre* t = TCours::Table(base);
  if (acces == nullptr || t == nullptr) return false;

  // Its relations go over: a relation of K to the same resource takes the union of the weeks.
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, absorbe)) {
    TypeRelationCoursRessource x;
    if (!TRelationCoursRessource::Lire(base, r, x)) continue;
    // One relation per resource is kept: if K has a teacher on weeks 1 to 4 and the absorbed
    // course has the same one on 5 to 8, K's relation becomes 1 to 8. A second relation is created
    // only when K has none to that resource.
    const std::uint32_t homologue = TRelationCoursRessource::NumeroRelation(base, k, x.GenreRessource, x.Ressource);
    TResultat* erreur = nullptr;
    if (homologue != 0) {
      TypeRelationCoursRessource y;
      (void)TRelationCoursRessource::Lire(base, homologue, y);
      y.DomaineRelation = y.DomaineRelation | x.DomaineRelation;
      if (!ModifierRelationCoursRessource(contexte, numero, homologue, y, &erreur)) return false;
    } else {
      // Position and ident belong to the absorbed course's relation, so they are cleared before
      // the copy is created under K. The other fields, weeks included, go over unchanged.
      x.Position = 0;
      x.Ident = 0;
      x.Cours = k;
      if (CreerRelationCoursRessource(contexte, numero, x, &erreur) == 0) return false;
    }
  }
  TypeCours ab;
  (void)TCours::Lire(base, absorbe, ab);
  TPositionGardee position(t);
  // The record is lowered from imposed to placed and saved, but the copy in ab keeps the imposed
  // state, which is the one K can take below.
  if (ab.Etat == EC_Impose) {
    if (!t->AllerA(absorbe)) return false;
    reinterpret_cast<TypeCours*>(t->Article())->Etat = EC_Pose;
    if (acces->EnregistrerCoursCourant() != nullptr) return false;
  }
  // K is fetched again rather than taken from the copy read at the start, so changes the relation
  // orders may have made to its record are not overwritten.
  if (!t->AllerA(k)) return false;
  auto* c = reinterpret_cast<TypeCours*>(t->Article());
  (void)compactageUnion(c->DomainePotentiel, ab.DomainePotentiel);
  (void)compactageUnion(c->DomaineCours, ab.DomaineCours);
  // Matching lets a course not placed meet one in failure. K not placed with reason 0, joined to
  // one in failure with reason 4, ends in failure with reason 4; a reason K already has stays.
  if (c->Etat == EC_NonPlace) c->Etat = ab.Etat;
  if (c->Etat == EC_EnEchec && c->RaisonEchec == 0) c->RaisonEchec = ab.RaisonEchec;
  if (ab.EstExtrait != 0) c->EstExtrait = 1;
  // The alternation of the joined weeks (kept when the base names no empty one).
  if (const std::uint32_t alternance = TCours::CalculerAlternance(base, *c, {}); alternance != 0) c->Alternance = alternance;
  c->AlternanceAutomatique = 1;
  // The compaction mask leaves the distribution mode out, so the two may differ here. For the real
  // mode, 5 remains only if both have it; for the mode, 5 on either side wins.
  if (c->ModeRepartitionReel == 5) c->ModeRepartitionReel = ab.ModeRepartitionReel;
  if (ab.ModeRepartition == 5) c->ModeRepartition = ab.ModeRepartition;
  // Decided before the save, while the pointer still designates K's record with its final state.
  const bool aRafraichir = c->Parente != PC_CoursPere && c->Etat != EC_NonPlace && c->Etat != EC_EnEchec;
  if (acces->EnregistrerCoursCourant() != nullptr) return false;
  // A placed course that is not a father has its violations refreshed.
  if (IViolationsEmploiDuTemps* violations = ServicesEmploiDuTemps(*contexte, numero).Violations;
      violations != nullptr && aRafraichir)
    violations->RafraichirViolations(k);
  return true;
}

}  // namespace

namespace {

// The carry-over of the week-by-week timetable of the base.
class TReportParSemaine : public IReportModificationsCours {
 public:
  explicit TReportParSemaine(TEmploiDuTempsParSemaine& edt) : Edt(edt) {}
  bool ReporterModificationsCours(std::uint32_t absorbe, std::uint32_t garde,
                                  const TypeDomaineHebdomadaire& semaines) override {
    return Edt.ReporterModificationsCours(absorbe, garde, semaines);
  }

 private:
  // Not owned: the adapter lives on the stack of FusionnerCours, within the life of the timetable
  // passed to it.
  TEmploiDuTempsParSemaine& Edt;
};

}  // namespace

bool TCompactageCours::FusionnerCours(TEmploiDuTempsParSemaine& edt, std::uint32_t p, std::uint32_t a,
                                      IReportModificationsCours* report) {
  TReportParSemaine reportParSemaine(edt);
  if (report == nullptr) report = &reportParSemaine;
  TNetBase* base = edt.Base();
  // A course merged with itself would be deleted at the end, so equal numbers are refused along
  // with missing courses.
  if (base == nullptr || !TCours::Existe(base, p) || !TCours::Existe(base, a) || p == a) return false;
  return edt.ExecuterOperation([&] {
    TPositionGardee position(TCours::Table(base));
    if (!compactageAbsorber(base, p, a)) return false;
    if (TCours::GetParente(base, p) == PC_CoursPere)
      for (std::uint32_t fils : TCours::GetCoursFils(base, p))
        if (!compactageAbsorber(base, fils, a)) return false;
    // Must come before the deletions: the weeks handed over are read from A, which still has its
    // record here.
    if (TCours::GetStatut(base, p) == SC_EnseignementNormal && report != nullptr &&
        !report->ReporterModificationsCours(a, p, TCours::GetDomaine(base, a)))
      return false;
    // The absorbed family goes: its children first.
    for (std::uint32_t fils : TCours::GetCoursFils(base, a))
      if (!TCours::Supprimer(base, fils)) return false;
    return TCours::Supprimer(base, a);
  });
}

void TCompactageCours::CompacterCours(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                      IReportModificationsCours* report) {
  if (edt.GetNiveauVerrouCompactage() > 0) return;
  CompacterCoursIdentifiant(edt, cours, report);
}

void TCompactageCours::CompacterCoursIdentifiant(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                 IReportModificationsCours* report) {
  TNetBase* base = edt.Base();
  if (base == nullptr) return;
  TPositionGardee position(TCours::Table(base));
  std::vector<std::uint32_t> liste;
  // The search is redone after each merge because the kept course has gained weeks. With weeks 1
  // to 4 joined by 5 to 8, another candidate on 7 to 10 no longer passes the disjoint test and
  // stays apart. Each success deletes one family, so the loop ends.
  while (TCours::Existe(base, cours) && ChercherCoursACompacter(base, cours, liste)) {
    // Going on after a failed merge would find the same first candidate again and could loop
    // without end.
    if (!FusionnerCours(edt, cours, liste.front(), report)) return;
  }
}

}  // namespace brevanor
