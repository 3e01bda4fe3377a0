/*
 * Writes, removes and tests the matches between the base's subjects, teachers, classes, parts and
 * groups and their GEP counterparts. Subjects and teachers are matched by relation rows, the
 * others by a number stored on the item. The public functions that write a match open a
 * transaction and the corr helpers run inside it, handing a false up so that the whole change is
 * refused. Removal cascades: a class takes with it the matches of its parts and of the groups
 * built on them, along with the service links of their courses. The compatibility tests and
 * CoursNonConforme only read.
 */
#include "exchange/gep/CorrespondancesGEP.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsCoursServicesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/establishment/OccupationRessources.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor::gep {

namespace {

// Genres of a group's components and of a course's resources. A group as resource is written as a
// plain 1 in corrRetirerGroupeGEP and CoursNonConforme.
constexpr std::uint8_t genreCorrClasse = 2;
constexpr std::uint8_t genreCorrPartie = 3;

bool corrDivisionClasse(TNetBase* base, std::uint32_t classe, std::uint32_t division) {
  return ExecuterSurArticleGenre(GenreTableClasse, base, "TOrdreModifierDivisionGEPClasse", classe, nullptr, 0,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, division); });
}

bool corrDivisionPartie(TNetBase* base, std::uint32_t partie, std::uint32_t division) {
  return ExecuterSurArticleGenre(GenreTablePartieDeClasse, base, "TOrdreModifierDivisionGEPPartieDeClasse", partie,
                                 nullptr, 0, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, division); });
}

// Answers 0 both for a class that cannot be read and for one without division, so callers treat
// the two alike.
std::uint32_t corrDivisionDeClasse(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return TAccesClasses::LireArticle(base, classe, c) ? c.DivisionGEP : 0;
}

std::uint32_t corrDivisionDePartie(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return TAccesPartiesDeClasse::LireArticle(base, partie, p) ? p.DivisionGEP : 0;
}

// A division loses its Traite only when it exists: a number that names nothing is left alone.
bool corrTraiteDivision(TNetBase* base, std::uint32_t division, bool traite) {
  // A division left alone answers true, so that the && chains of the callers go on to clear the
  // number on the class or part.
  return division == 0 || !TDivisionGEP::Existe(base, division) ||
         TDivisionGEP::ModifierTraite(base, division, traite);
}

// Each division comes once and in ascending order, since the size of the list is compared with a
// number of classes. Links to 7, 3 and 7 give {3, 7}; the sort is needed because unique only drops
// neighbours.
std::vector<std::uint32_t> corrDivisionsDuGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  std::vector<std::uint32_t> divisions;
  for (const TLienGroupeDivisionGEP& l : LiensGroupesDivisionsGEP(base))
    if (l.EstGroupe && l.Groupe == groupeGEP) divisions.push_back(l.Division);
  std::sort(divisions.begin(), divisions.end());
  divisions.erase(std::unique(divisions.begin(), divisions.end()), divisions.end());
  return divisions;
}

// The group's components with the parts that share their class with another part.
struct TComposantesCorr {
  std::vector<std::uint32_t> Classes, Parties;
  // Holds the classes taken whole and the classes of the parts, each once.
  std::set<std::uint32_t> ClassesDistinctes;
  // Parts listed here get no division automatically, as nothing tells which of them a division
  // belongs to.
  std::set<std::uint32_t> Partagees;
};

// Class 10, parts 21 and 22 of class 11 and part 30 of class 12 give ClassesDistinctes {10, 11,
// 12} and Partagees {21, 22}.
TComposantesCorr corrComposantes(TNetBase* base, std::uint32_t groupe) {
  TComposantesCorr c;
  std::map<std::uint32_t, std::uint32_t> partiesParClasse;
  for (const auto& [genre, numero] : TAccesGroupes::ComposantesDeGroupe(base, groupe)) {
    if (genre == genreCorrClasse) {
      c.Classes.push_back(numero);
      c.ClassesDistinctes.insert(numero);
    } else if (genre == genreCorrPartie) {
      c.Parties.push_back(numero);
      const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, numero);
      c.ClassesDistinctes.insert(classe);
      ++partiesParClasse[classe];
    }
  }
  // Needs a second pass: the count of parts per class is only final once all components have been
  // read.
  for (std::uint32_t p : c.Parties)
    if (partiesParClasse[TAccesPartiesDeClasse::GetClasse(base, p)] > 1) c.Partagees.insert(p);
  return c;
}

// The courses of a resource lose their GEP service links.
bool corrLiensServicesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // Looks at the whole year and stops at the first failure, leaving it to the surrounding
  // transaction to refuse the rest.
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           base, genre, ressource, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), 0))
    if (!SupprimerLiensServicesGEPCours(base, v.Cours)) return false;
  return true;
}

}  // namespace

// Courses of another status are left alone and count as done. Each service loses its Traite before
// the relation leading to it is deleted, because afterwards its number could no longer be read.
bool SupprimerLiensServicesGEPCours(TNetBase* base, std::uint32_t cours) {
  if (TCours::GetStatut(base, cours) != SC_EnseignementNormal) return true;
  for (std::uint32_t r : TRelationCoursServiceGEP::RelationsDeCours(base, cours)) {
    std::uint32_t service = 0;
    // AllerA must come first, as ModifierTraiteCourant acts on the current row. A relation whose
    // service number cannot be read or found is still deleted; only a refused change of Traite
    // stops the work.
    if (LireNombreChampGenre(TRelationCoursServiceGEP::Table(base), r, "NumeroServiceGEP", service) &&
        TServiceGEP::Table(base)->AllerA(service) && !TServiceGEP::ModifierTraiteCourant(base, false))
      return false;
    if (!TRelationCoursServiceGEP::Supprimer(base, r)) return false;
  }
  return true;
}

// Subjects.

std::uint32_t MatiereGEPDeMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement) {
  return TRelationMatiereMatiereGEP::MatiereGEPDeMatiere(base, matiere, etablissement);
}

std::string LibelleMatiereGEP(TNetBase* base, std::uint32_t matiereGEP) {
  std::string libelle = TMatiereGEP::GetLibelle(base, matiereGEP);
  // Falls back on the long label, so subjects that carry only that one can still be compared and
  // copied.
  return libelle.empty() ? TMatiereGEP::GetLibelleLong(base, matiereGEP) : libelle;
}

bool MatiereGEPSansEquivalent(TNetBase* base, std::uint32_t matiereGEP) {
  const std::string libelle = LibelleMatiereGEP(base, matiereGEP);
  const std::string code = TMatiereGEP::GetCode(base, matiereGEP);
  return TMatiere::NumeroDeLibelleEtCode(base, libelle, code) == 0;
}

namespace {

// The election mode of the first link of the GEP subject with a MEF of the class's division;
// false when there is none.
bool corrModaliteDeClasse(TNetBase* base, std::uint32_t matiereGEP, std::uint32_t classe, std::uint8_t& modalite) {
  // Goes from the class to its division, from there to the division's MEFs, and looks for a link
  // of the subject with one of them. The order of the division's relations decides when several
  // fit. On false, modalite is left untouched.
  const std::uint32_t division = corrDivisionDeClasse(base, classe);
  if (division == 0) return false;
  const std::vector<std::uint32_t> liens = TRelationMatiereMEFGEP::ListeDeMatiereGEP(base, matiereGEP);
  for (std::uint32_t r : RelationsDeDivision(base, division)) {
    std::uint32_t mef = 0;
    if (!LireNombreChampGenre(TableRelationDivisionMEFGEP(base), r, "NumeroMEF", mef)) continue;
    for (std::uint32_t l : liens) {
      TypeRelationMatiereMEFGEP lien;
      if (TRelationMatiereMEFGEP::LireArticle(base, l, lien) && lien.MEFGEP == mef) {
        modalite = lien.ModaliteDElection;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ReporterModalitesDElectionMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement) {
  const std::uint32_t g = MatiereGEPDeMatiere(base, matiere, etablissement);
  // The courses are listed first and changed afterwards, so the changes cannot disturb the walk
  // over the subject's courses.
  std::vector<std::uint32_t> cours;
  (void)TCours::PourChaqueDeLaMatiere(base, matiere, [&](std::uint32_t c) {
    cours.push_back(c);
    return false;
  });
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  bool ok = true;
  for (std::uint32_t c : cours) {
    std::uint8_t modalite = 0;
    bool trouve = false;
    // Without GEP subject modalite stays 0, and the loop then resets the courses to 0.
    // SupprimerCorrespondanceMatiere relies on this.
    if (g != 0) {
      const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, c);
      for (std::uint32_t k :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genreCorrClasse, semaines))
        if (!trouve) trouve = corrModaliteDeClasse(base, g, k, modalite);
      for (std::uint32_t p :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genreCorrPartie, semaines))
        if (!trouve) trouve = corrModaliteDeClasse(base, g, TAccesPartiesDeClasse::GetClasse(base, p), modalite);
    }
    TypeCours article;
    if (!TCours::Lire(base, c, article) || article.ModaliteDElection == modalite) continue;
    // Reached only when the mode really changes, so a missing timetable is no failure if every
    // course is already right. A refused course does not stop the others, but makes the final
    // answer false.
    if (edt == nullptr || ModifierMatiereUnCours(*edt, c, 0, modalite) != 0) ok = false;
  }
  return ok;
}

bool SupprimerCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement) {
  const std::uint32_t g = MatiereGEPDeMatiere(base, matiere, etablissement);
  if (g == 0) return true;
  return EssayerDansTransaction(base, [&] {
    // The order matters: Chercher puts the table on the relation that SupprimerCourante deletes,
    // and the modes are carried over last because that step looks the link up again and must no
    // longer find it.
    if (!TRelationMatiereMatiereGEP::Chercher(base, matiere, g) || !TRelationMatiereMatiereGEP::SupprimerCourante(base) ||
        !ReporterModalitesDElectionMatiere(base, matiere, etablissement))
      return false;
    // Another subject may still be linked to the same GEP subject, which then keeps its Traite.
    if (TRelationMatiereMatiereGEP::NombreRelationsDeMatiereGEP(base, g) == 0)
      return TMatiereGEP::ModifierTraite(base, g, false);
    return true;
  });
}

bool MettreEnCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement,
                                   std::uint32_t matiereGEP) {
  if (matiereGEP == 0) return SupprimerCorrespondanceMatiere(base, matiere, etablissement);
  return EssayerDansTransaction(base, [&] {
    const std::uint32_t ancienne = MatiereGEPDeMatiere(base, matiere, etablissement);
    // The same pair again is a success without any writing.
    if (ancienne == matiereGEP) return true;
    // The GEP subject that loses the link keeps its Traite.
    if (ancienne != 0 && (!TRelationMatiereMatiereGEP::Chercher(base, matiere, ancienne) ||
                          !TRelationMatiereMatiereGEP::SupprimerCourante(base)))
      return false;
    // The new link must exist before the modes are carried over, since they are computed from it.
    return TRelationMatiereMatiereGEP::Creer(base, matiere, matiereGEP, TMatiereGEP::GetCode(base, matiereGEP),
                                             TMatiereGEP::GetMatricule(base, matiereGEP)) &&
           TMatiereGEP::ModifierTraite(base, matiereGEP, true) &&
           ReporterModalitesDElectionMatiere(base, matiere, etablissement);
  });
}

// Teachers.

bool MettreEnCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                      std::uint32_t professeurGEP) {
  if (professeurGEP == 0) return SupprimerCorrespondanceProfesseur(base, professeur, etablissement);
  return EssayerDansTransaction(base, [&] {
    // Both sides are freed: every relation of the GEP teacher, whoever holds it, and the teacher's
    // own relation in this establishment. Relations of the teacher in other establishments stay.
    std::vector<std::uint32_t> anciennes = TRelationProfesseurProfesseurGEP::RelationsDeProfesseurGEP(base, professeurGEP);
    if (TRelationProfesseurProfesseurGEP::ChercherDeProfesseurDansEtablissement(base, professeur, etablissement)) {
      const std::uint32_t r = NumeroCourantTable(TRelationProfesseurProfesseurGEP::Table(base));
      // Avoids deleting a relation twice when the pair is already linked. With {5, 8} for the GEP
      // teacher, an own relation 8 adds nothing, while 9 gives {5, 8, 9}.
      if (std::find(anciennes.begin(), anciennes.end(), r) == anciennes.end()) anciennes.push_back(r);
    }
    if (!anciennes.empty() && !TRelationProfesseurProfesseurGEP::SupprimerTableau(base, anciennes)) return false;
    return TRelationProfesseurProfesseurGEP::Creer(base, professeur, professeurGEP,
                                                   TProfesseurGEP::GetNumeroIndividu(base, professeurGEP)) &&
           TProfesseurGEP::ModifierTraite(base, professeurGEP, true);
  });
}

bool SupprimerCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement) {
  const std::uint32_t g = TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(base, professeur, etablissement);
  if (g == 0) return true;
  return EssayerDansTransaction(base, [&] {
    if (!TRelationProfesseurProfesseurGEP::Chercher(base, professeur, g) ||
        !TRelationProfesseurProfesseurGEP::SupprimerCourante(base))
      return false;
    // The Traite is cleared only when no relation to this GEP teacher is left, so the count is
    // taken after the deletion.
    if (TRelationProfesseurProfesseurGEP::NombreRelationsDeProfesseurGEP(base, g) == 0)
      return TProfesseurGEP::ModifierTraite(base, g, false);
    return true;
  });
}

// Classes and parts.

namespace {

// The group loses its GEP group, which loses its Traite.
bool corrRetirerGroupeGEP(TNetBase* base, std::uint32_t groupe) {
  // The number is read first because the last step overwrites it with 0. A number that names no
  // GEP group skips the change of Traite but is still cleared from the group.
  const std::uint32_t h = TAccesGroupes::GetGroupeGEP(base, groupe);
  if (h == 0) return true;
  if (ExisteGroupeGEP(base, h) && !ModifierTraiteGroupeGEP(base, h, false)) return false;
  return ModifierGroupeGEPGroupe(base, groupe, 0) && corrLiensServicesDeRessource(base, 1, groupe);
}

// A part without division is already done. Otherwise the part's own courses lose their service
// links as well, not only its division number.
bool corrRetirerDivisionPartie(TNetBase* base, std::uint32_t partie) {
  const std::uint32_t d = corrDivisionDePartie(base, partie);
  if (d == 0) return true;
  return corrTraiteDivision(base, d, false) && corrDivisionPartie(base, partie, 0) &&
         corrLiensServicesDeRessource(base, genreCorrPartie, partie);
}

// Undoes the match from the outside in: groups containing the class, then for each of its parts
// the groups containing it and its division, and the class itself last. A class without division
// returns at once, and nothing under it is touched.
bool corrRetirerClasse(TNetBase* base, std::uint32_t classe) {
  const std::uint32_t d = corrDivisionDeClasse(base, classe);
  if (d == 0) return true;
  for (std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, genreCorrClasse, classe))
    if (!corrRetirerGroupeGEP(base, g)) return false;
  for (std::uint32_t p : NumerosSelonIndex(TAccesPartiesDeClasse::Table(base), 1)) {
    if (TAccesPartiesDeClasse::GetClasse(base, p) != classe) continue;
    for (std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, genreCorrPartie, p))
      if (!corrRetirerGroupeGEP(base, g)) return false;
    if (!corrRetirerDivisionPartie(base, p)) return false;
  }
  return corrTraiteDivision(base, d, false) && corrDivisionClasse(base, classe, 0) &&
         corrLiensServicesDeRessource(base, genreCorrClasse, classe);
}

}  // namespace

bool SupprimerCorrespondanceClasse(TNetBase* base, std::uint32_t classe) {
  // The transaction is opened here and not in corrRetirerClasse, which
  // MettreEnCorrespondanceClasse calls several times inside its own.
  return EssayerDansTransaction(base, [&] { return corrRetirerClasse(base, classe); });
}

// Unlike a class, a part without division still makes the groups containing it lose their GEP
// group, since the loop runs before the division is looked at.
bool SupprimerCorrespondancePartie(TNetBase* base, std::uint32_t partie) {
  return EssayerDansTransaction(base, [&] {
    for (std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, genreCorrPartie, partie))
      if (!corrRetirerGroupeGEP(base, g)) return false;
    return corrRetirerDivisionPartie(base, partie);
  });
}

bool MettreEnCorrespondanceClasse(TNetBase* base, std::uint32_t classe, std::uint32_t division) {
  if (division == 0) return SupprimerCorrespondanceClasse(base, classe);
  return EssayerDansTransaction(base, [&] {
    if (corrDivisionDeClasse(base, classe) == division) return true;
    if (!corrRetirerClasse(base, classe)) return false;
    // A division belongs to one class at a time, so any other class holding it goes through the
    // full removal, groups and parts included.
    for (std::uint32_t autre : TAccesClasses::ClassesDeDivisionGEP(base, division))
      if (autre != classe && !corrRetirerClasse(base, autre)) return false;
    if (!corrDivisionClasse(base, classe, division)) return false;
    // The students without class whose GEP division is now a class's join that class.
    for (std::uint32_t eleve : NumerosSelonIndex(TEleve::Table(base), 1)) {
      // A student who already has a class is never moved by this match.
      if (TRelationRessourceEleve::ClasseDEleve(base, eleve) != 0) continue;
      TypeEleve e;
      if (!TEleve::LireArticle(base, eleve, e)) continue;
      const std::string nom = LireTexteCourt(&e.NomDivisionGEP);
      if (nom.empty()) continue;
      // The search is by division name and comes after the division was given to the class, so
      // that class can be found. The target is whichever class the name leads to, not necessarily
      // the one being matched.
      const std::uint32_t cible = TAccesClasses::ChercherParNomDivisionGEP(base, nom);
      if (cible != 0 && !AffecterEleveARessource(base, cible, eleve, genreCorrClasse, false)) return false;
    }
    // Comes last because freeing another class above clears the Traite of this same division.
    return TDivisionGEP::ModifierTraite(base, division, true);
  });
}

// Groups.

bool ComposantesCompatiblesGroupeGEP(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP,
                                     std::vector<TAttributionDivision>* attributions) {
  // Tests whether every component of the group finds a division of the GEP group, and on the way
  // lists the parts that could receive one. The list is emptied first, and entries added before a
  // refusal stay in it.
  if (attributions != nullptr) attributions->clear();
  const std::vector<std::uint32_t> divisions = corrDivisionsDuGroupeGEP(base, groupeGEP);
  const TComposantesCorr c = corrComposantes(base, groupe);
  // Equal numbers are required, and a GEP group without division fits no group, not even one
  // without components.
  if (c.ClassesDistinctes.size() != divisions.size() || divisions.empty()) return false;
  for (std::uint32_t classe : c.Classes) {
    const std::uint32_t dc = corrDivisionDeClasse(base, classe);
    const bool trouve = dc != 0 && std::any_of(divisions.begin(), divisions.end(), [&](std::uint32_t d) {
                          // A class fits through its own division or as the parent of one: with
                          // divisions {31, 32} and 10 as parent of 31, a class of division 10 is
                          // accepted.
                          return dc == d || dc == TDivisionGEP::DivisionParente(base, d);
                        });
    if (!trouve) return false;
  }
  for (std::uint32_t partie : c.Parties) {
    const std::uint32_t dp = corrDivisionDePartie(base, partie);
    const std::uint32_t dc = corrDivisionDeClasse(base, TAccesPartiesDeClasse::GetClasse(base, partie));
    bool trouve = false;
    for (std::uint32_t d : divisions) {
      if (dp != 0 && dp == d) {
        trouve = true;
        break;
      }
      // The part has no matching division of its own, but its class holds the parent of d. A part
      // without division, in class division 10, is thus proposed for 31 when 10 is the parent of
      // 31. A part that already has a division, or shares its class, is accepted without proposal.
      if (dc != 0 && dc == TDivisionGEP::DivisionParente(base, d)) {
        if (dp == 0 && c.Partagees.count(partie) == 0 && attributions != nullptr)
          attributions->push_back({partie, d});
        trouve = true;
        break;
      }
    }
    if (!trouve) return false;
  }
  return true;
}

std::vector<std::uint32_t> DivisionsDuGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  return corrDivisionsDuGroupeGEP(base, groupeGEP);
}

std::size_t NombreClassesDuGroupe(TNetBase* base, std::uint32_t groupe) {
  return corrComposantes(base, groupe).ClassesDistinctes.size();
}

// Takes the GEP group first, the reverse of ComposantesCompatiblesGroupeGEP; both are plain
// numbers, so the compiler would not notice a swap.
bool GroupeGEPCompatible(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t groupe) {
  return ComposantesCompatiblesGroupeGEP(base, groupe, groupeGEP);
}

namespace {

// The weeks on which a course is judged: its placed weeks when it is placed, else its
// possible weeks.
TypeDomaineHebdomadaire corrSemainesDuCours(const TypeCours& c) {
  // Relies on the order of the states: everything from EC_Impose to EC_Pose counts as placed.
  return c.Etat >= EC_Impose && c.Etat <= EC_Pose ? c.DomaineCours : c.DomainePotentiel;
}

// The yearly occupancy of the group and of the resources sharing its timetable holds the
// course at each step of its place and on each of the weeks: a cell counts more courses with
// the course than without it.
bool corrOccupationMontreCours(TNetBase* base, std::uint32_t groupe, std::uint32_t cours, const TypeCours& c,
                               const TypeDomaineHebdomadaire& semaines) {
  IOccupationRessources* occupation = OccupationRessources(*base->Contexte(), base->GetNumero());
  // A course without length or place occupies no cell, so there is nothing to compare and the
  // answer is false.
  if (occupation == nullptr || c.Duree == 0 || c.Place >= TCours::NonPlace(base)) return false;
  const std::vector<std::uint32_t> avec = occupation->OccupationAnnuelle(GenreGroupe, groupe, true, semaines, 0);
  // The same occupancy without the course, whose number is passed last; the call above passes 0
  // there and leaves none out.
  const std::vector<std::uint32_t> sans = occupation->OccupationAnnuelle(GenreGroupe, groupe, true, semaines, cours);
  // The result is a flat table of 53 weeks. With 12720 cells a week has 240 steps, and week 2 at
  // step 30 is cell 2 * 240 + 30 = 510.
  const std::size_t largeur = avec.size() / 53;
  if (largeur == 0 || sans.size() != avec.size() || c.Place + c.Duree > largeur) return false;
  bool uneSemaine = false;
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!semaines.Contient(w)) continue;
    uneSemaine = true;
    for (std::uint32_t s = c.Place; s < c.Place + c.Duree; ++s) {
      const std::size_t i = static_cast<std::size_t>(w) * largeur + s;
      // Only the count bits are compared, so other bits of a cell cannot pass for a course.
      if ((avec[i] & MasqueCompteOccupation) <= (sans[i] & MasqueCompteOccupation)) return false;
    }
  }
  // An empty set of weeks answers false instead of passing for lack of a cell to test.
  return uneSemaine;
}

}  // namespace

bool CoursGroupeCompatiblesGroupeGEP(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP) {
  std::vector<std::uint32_t> autres;
  for (std::uint32_t g : TAccesGroupes::GroupesDeGroupeGEP(base, groupeGEP))
    if (g != groupe) autres.push_back(g);
  // The courses are compared only with groups already holding this GEP group; when there are none,
  // nothing can conflict.
  if (autres.empty()) return true;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           base, GenreGroupe, groupe, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), 0)) {
    TypeCours c;
    // Parent courses are passed over, as are courses that cannot be read or have another status.
    if (!TCours::Lire(base, v.Cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursPere)
      continue;
    const TypeDomaineHebdomadaire semaines = corrSemainesDuCours(c);
    for (std::uint32_t autre : autres) {
      std::uint32_t relation = 0;
      // The other group agrees if it takes part in the course on those weeks. Failing that, its
      // occupancy must show the course, which covers a course reaching it through a resource that
      // shares its timetable.
      if (TRelationCoursRessource::ChercherRelation(base, GenreGroupe, autre, v.Cours, semaines, false, {}, relation))
        continue;
      if (!corrOccupationMontreCours(base, autre, v.Cours, c, semaines)) return false;
    }
  }
  return true;
}

// Also true when the establishment has no GEP group at all; ChoisirCorrespondanceGroupe tests that
// case first to give its own message.
bool AucunGroupeGEPCompatible(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement) {
  bool aucun = true;
  (void)PourChaqueGroupeGEPDEtablissement(base, etablissement, [&](std::uint32_t h) {
    if (GroupeGEPCompatible(base, h, groupe)) aucun = false;
    return !aucun;
  });
  return aucun;
}

// Each refused name gets one more underscore in front and is cut again to the maximum length:
// "3A", "_3A", "__3A". A name already at full length therefore loses its last character at each
// try. The answer is empty when every try is refused.
std::string RenommerSelonGroupeGEP(std::string_view nomGEP, const std::function<bool(const std::string&)>& essayer) {
  std::string nom = platform::PremiersCaracteres(nomGEP, LongueurNomGroupeGEP);
  if (essayer(nom)) return nom;
  for (std::uint32_t essai = 0; essai < EssaisRenommageGroupe; ++essai) {
    nom = platform::PremiersCaracteres("_" + nom, LongueurNomGroupeGEP);
    if (essayer(nom)) return nom;
  }
  return {};
}

namespace {

bool corrSupprimerGroupe(TNetBase* base, std::uint32_t groupe) {
  if (TAccesGroupes::GetGroupeGEP(base, groupe) == 0) return true;
  if (!corrRetirerGroupeGEP(base, groupe)) return false;
  // A part keeps its division while another group contains it: if part 21 is in groups 5 and 6,
  // removing the match of group 5 leaves it alone.
  for (std::uint32_t p : corrComposantes(base, groupe).Parties) {
    const auto groupes = TAccesGroupes::GroupesDeComposante(base, genreCorrPartie, p);
    const bool autreGroupe = std::any_of(groupes.begin(), groupes.end(), [&](std::uint32_t g) { return g != groupe; });
    if (!autreGroupe && !corrRetirerDivisionPartie(base, p)) return false;
  }
  return true;
}

}  // namespace

bool SupprimerCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe) {
  return EssayerDansTransaction(base, [&] { return corrSupprimerGroupe(base, groupe); });
}

// Replaces whatever match the group had with the new one, in one transaction and without
// questions; the user's decisions belong to MettreEnCorrespondanceGroupe. The new name is handed
// out only when everything succeeded, so an empty nouveauNom means no renaming.
bool AppliquerCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP, bool renommer,
                                   std::string* nouveauNom) {
  if (nouveauNom != nullptr) nouveauNom->clear();
  TypeGroupeGEP h;
  if (!LireGroupeGEP(base, groupeGEP, h)) return false;
  const std::string nomGEP = LireTexteCourt(&h.Nom);
  std::string nom;
  const bool ok = EssayerDansTransaction(base, [&] {
    if (!corrSupprimerGroupe(base, groupe) || TAccesGroupes::GetGroupeGEP(base, groupe) != 0) return false;
    if (h.Traite == 0 && !ModifierTraiteGroupeGEP(base, groupeGEP, true)) return false;
    // The group's present name is accepted without an order: a group called "_3A" keeps it when
    // "3A" is taken. If every name is refused, nom stays empty and the match goes on under the old
    // name.
    if (renommer && TAccesGroupes::GetNom(base, groupe) != nomGEP)
      nom = RenommerSelonGroupeGEP(nomGEP, [&](const std::string& essai) {
        return essai == TAccesGroupes::GetNom(base, groupe) || ModifierNomGroupe(base, groupe, essai);
      });
    if (!ModifierGroupeGEPGroupe(base, groupe, groupeGEP)) return false;
    // Only the list matters here: the answer of the test is not a condition, and the parts it
    // proposes receive their division.
    std::vector<TAttributionDivision> attributions;
    (void)ComposantesCompatiblesGroupeGEP(base, groupe, groupeGEP, &attributions);
    for (const TAttributionDivision& a : attributions)
      if (!corrDivisionPartie(base, a.Partie, a.Division)) return false;
    return true;
  });
  if (ok && nouveauNom != nullptr) *nouveauNom = nom;
  return ok;
}

namespace {

// A course with this ModeRepartition is judged through its child courses, like a parent course.
constexpr std::uint8_t conformeModeParFils = 5;

bool conformeOffreGEP(TNetBase* base, std::uint32_t classe, std::uint32_t matiere, std::uint8_t modalite) {
  TypeClasse c;
  if (!TAccesClasses::LireArticle(base, classe, c) || c.DivisionGEP == 0) return false;
  // The GEP subject depends on the establishment, which is taken from the class; the same subject
  // may thus lead to different GEP subjects for two classes of one course.
  const std::uint32_t g = MatiereGEPDeMatiere(base, matiere, c.Etablissement);
  if (g == 0) return false;
  for (std::uint32_t r : RelationsDeDivision(base, c.DivisionGEP)) {
    std::uint32_t mef = 0;
    if (LireNombreChampGenre(TableRelationDivisionMEFGEP(base), r, "NumeroMEF", mef) &&
        TRelationMatiereMEFGEP::Chercher(base, g, mef, modalite))
      return true;
  }
  return false;
}

}  // namespace

// Looks for a subject of the course that none of its classes is offered in the course's election
// mode. Courses that cannot be read, have another status or concern no class are never reported.
bool CoursNonConforme(TNetBase* base, std::uint32_t cours, bool offreGEP, IOffreMatieresBase* offreBase) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  if (c.Parente == PC_CoursPere || c.ModeRepartition == conformeModeParFils) {
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours))
      if (fils != cours && CoursNonConforme(base, fils, offreGEP, offreBase)) return true;
    return false;
  }
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Classes reached whole, through a part or through a group are merged, so a class present in
  // several ways is tested once.
  std::set<std::uint32_t> classes;
  for (std::uint32_t k : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genreCorrClasse, annee))
    classes.insert(k);
  for (std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genreCorrPartie, annee))
    classes.insert(TAccesPartiesDeClasse::GetClasse(base, p));
  for (std::uint32_t g : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, 1, annee))
    for (const auto& [genre, numero] : TAccesGroupes::ComposantesDeGroupe(base, g))
      classes.insert(genre == genreCorrPartie ? TAccesPartiesDeClasse::GetClasse(base, numero) : numero);
  // 0 stands for a part whose class was not found and must not be tested as a class.
  classes.erase(0);
  if (classes.empty()) return false;
  // A child course teaches its own subject; another, the subject each of its teachers'
  // relations gives (its own precision, else the course's), or its own without teacher.
  std::vector<std::uint32_t> matieres;
  if (c.Parente != PC_CoursFils)
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, annee))
      if (const std::uint32_t m = TRelationCoursRessource::MatiereDeRelation(base, r);
          m != 0 && std::find(matieres.begin(), matieres.end(), m) == matieres.end())
        matieres.push_back(m);
  if (matieres.empty()) matieres.push_back(c.Matiere);
  for (std::uint32_t matiere : matieres) {
    // One class that is offered the subject is enough, but every subject needs one. With classes
    // {4, 7}, a subject offered only to 7 passes; a second one offered to neither makes the course
    // non-conforming. Without offreBase the base's offer accepts everything.
    const bool offerte = std::any_of(classes.begin(), classes.end(), [&](std::uint32_t classe) {
      return offreGEP ? conformeOffreGEP(base, classe, matiere, c.ModaliteDElection)
                      : (offreBase == nullptr || offreBase->Offerte(classe, matiere, c.ModaliteDElection));
    });
    if (!offerte) return true;
  }
  return false;
}

// Bit m of modes gives letter m - 1, and bit 0 is ignored: 18 has bits 1 and 4 set and gives "S,
// N", while 0 gives an empty text.
std::string TexteModalitesDElection(std::uint8_t modes) {
  static constexpr const char* lettres[] = {"S", "O", "F", "N", "X"};
  std::string texte;
  for (std::uint32_t m = 1; m <= 5; ++m) {
    if ((modes & (1u << m)) == 0) continue;
    if (!texte.empty()) texte += ", ";
    texte += lettres[m - 1];
  }
  return texte;
}

}  // namespace brevanor::gep
