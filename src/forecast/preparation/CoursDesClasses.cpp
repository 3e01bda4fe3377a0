/*
 * Replaces the courses of a set of classes with courses built from the forecast courses.
 * CreerCoursDesClasses gets the user's confirmation, settles which classes are concerned, then
 * runs TCreationCours inside one transaction: delete the old courses, create the new ones, then
 * build the class-subject relations these need. The steps share the report, whose list of created
 * courses is filled by the creation and read by the relations, so their order is fixed. A refused
 * forecast line is only counted and the work goes on, whereas a TRefusCours exception abandons the
 * whole operation and leaves its text in the report.
 */
#include "forecast/preparation/CoursDesClasses.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "forecast/preparation/AlignementsPreparation.h"
#include "forecast/preparation/PartiesPreparation.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Carries a refusal that must stop everything out of the nested calls to CreerCoursDesClasses,
// which stores its text in Erreur. A line that merely cannot be created does not throw: its
// transaction returns false and the next line is tried.
struct TRefusCours : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Does the work of one run, in the order Vider, Creer for each forecast course, RelierMatieres. It
// keeps references to the timetable, the report and the step callback, so all three must outlive
// it.
class TCreationCours {
 public:
  TCreationCours(TNetBase* base, TEmploiDuTemps& edt, TRapportCoursDesClasses& rapport,
                 const std::function<void(const char*)>& etape)
      : Base(base), Edt(edt), Rapport(rapport), Etape(etape) {}

  // Gathers the course numbers in a set before deleting anything: a course reached through a class
  // and again through its parts is deleted once, and no deletion happens while the relations are
  // still being collected.
  void Vider(const std::vector<std::uint32_t>& classes) {
    std::set<std::uint32_t> cours;
    const auto noter = [&](std::uint8_t genre, std::uint32_t ressource) {
      for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
               Base, genre, ressource, {0}, TypeDomaineHebdomadaire::AnneeEntiere(), 0))
        cours.insert(v.Cours);
    };
    // The parts of each class are searched as well as the class itself, because the courses of
    // split lines are placed on class parts and not on the class.
    for (const std::uint32_t c : classes) {
      noter(GenreClasse, c);
      for (const std::uint32_t p : TPartition::PartitionsDeClasse(Base, c))
        for (const std::uint32_t partie : TPartition::PartiesDePartition(Base, p)) noter(GenrePartieDeClasse, partie);
    }
    for (const std::uint32_t n : cours) {
      TypeCours l;
      // Courses with a non-zero StatutCours stay in place, and a number that can't be read is
      // passed over without error.
      if (!TCours::Lire(Base, n, l) || l.StatutCours != 0) continue;
      // The weekly layer has to go before the course; if it is refused, the deletion isn't
      // attempted. Either failure stops the run, since new courses must not be added beside old
      // ones that remained.
      if (!operationscours::RetirerCoucheHebdomadaire(Base, n) || !operationscours::Supprimer(Base, n))
        throw TRefusCours("SupprimerCours");
    }
    Signaler("suppression");
  }

  // Turns one forecast course into real ones: each line with a non-zero Nombre gives that many
  // courses, and a split line gives them once per half. A split line with Nombre 2 thus yields 2
  // courses for each half, 4 in all. A forecast course that can't be read, whose own service is
  // disabled or whose alignment has no service creates nothing and isn't counted as refused.
  void Creer(std::uint32_t cours) {
    TypeCoursPrevisionnel c;
    if (!LireCoursPrevisionnel(Base, cours, c)) return;
    std::vector<std::uint32_t> services;
    std::uint32_t matiere = 0;
    std::uint8_t modalite = 0;  // the election mode of a service's subject
    if (c.AlignementPrevisionnel != 0) {
      TypeAlignementPrevisionnel a;
      if (!LireAlignementPrevisionnel(Base, c.AlignementPrevisionnel, a)) return;
      matiere = a.Matiere;
      services = ServicesDeAlignement(Base, c.AlignementPrevisionnel);
      // The sort makes the result independent of the order the alignment returns: the lowest
      // service number supplies the weighting, and it is also the first to choose its half in a
      // split line.
      std::sort(services.begin(), services.end());
    } else {
      // Without an alignment the single service supplies the subject and the election mode.
      // Aligned courses keep a mode of 0, which later skips the call that sets it.
      TypeServicePrevisionnel s;
      if (!LireServicePrevisionnel(Base, c.ServicePrevisionnel, s) || s.Desactive != 0) return;
      matiere = s.Matiere;
      modalite = s.ModaliteDElection;
      services = {c.ServicePrevisionnel};
    }
    if (services.empty()) return;
    // The weighting is the first service's; every course goes to the default site.
    TypeServicePrevisionnel premier;
    (void)LireServicePrevisionnel(Base, services.front(), premier);
    const std::uint32_t site = TSite::NumeroSiteParDefaut(Base);
    for (std::size_t ligne = 0; ligne < LignesCoursPrevisionnel; ++ligne) {
      if (c.Lignes.Nombre[ligne] == 0) continue;
      const bool dedoublee = c.Lignes.Genre[ligne] == GenreDureeDedoublee;
      // The second pass exists only for split lines and swaps the halves, so that each class has
      // both halves taught.
      for (int passe = 0; passe < (dedoublee ? 2 : 1); ++passe) {
        std::vector<std::uint32_t> ressources, professeurs;
        for (const std::uint32_t n : services) {
          TypeServicePrevisionnel s;
          if (!LireServicePrevisionnel(Base, n, s)) continue;
          std::uint32_t r = s.Classe;
          if (dedoublee) {
            // When two services of one class share the split line, the second finds the half
            // already taken and gets the other one. On pass 0 service 12 takes the first half and
            // service 15 the second; on pass 1 they exchange. Services of different classes don't
            // collide and take the same half of their own class.
            r = PartieDeDedoublement(Base, s.Classe, passe == 0);
            if (std::find(ressources.begin(), ressources.end(), r) != ressources.end())
              r = PartieDeDedoublement(Base, s.Classe, passe != 0);
          }
          // A missing half (0) or one already listed is not added, yet the service's teachers
          // still join the course. The duplicate test on teachers keeps someone who has several of
          // the services from being added twice.
          if (r != 0 && std::find(ressources.begin(), ressources.end(), r) == ressources.end()) ressources.push_back(r);
          for (const std::uint32_t p : ProfesseursDuServicePreparation(Base, n))
            if (std::find(professeurs.begin(), professeurs.end(), p) == professeurs.end()) professeurs.push_back(p);
        }
        if (ressources.empty() || Base->Contexte() == nullptr) continue;
        // The line's duration is converted to timetable steps; a negative result is brought to 0
        // before the cast, which would otherwise turn it into a huge unsigned number.
        const auto pas = static_cast<std::uint32_t>(
            std::max(TOutilDuree::DureeVersPas(*Base->Contexte(), TDuree(c.Lignes.Duree[ligne])), 0));
        // The line's courses with their teachers, all or none of them.
        const std::uint32_t periode = c.Lignes.Periode[ligne];
        // Period values up to FC_Quinzaine serve directly as the frequency; anything above becomes
        // weekly.
        const std::int32_t frequence = periode <= FC_Quinzaine ? static_cast<std::int32_t>(periode) : FC_Hebdomadaire;
        std::vector<std::uint32_t> crees;
        // Each line and pass has its own transaction within the outer one, so a refusal costs only
        // these courses. `crees` is declared outside because it is read afterwards, but it is used
        // only when `fait` is true.
        const bool fait = EssayerDansTransaction(Base, [&] {
          const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
          crees = CreerCoursSimples(Edt, static_cast<std::int32_t>(c.Lignes.Nombre[ligne]), frequence, annee, pas, matiere,
                                    0, dedoublee ? GenrePartieDeClasse : GenreClasse, ressources);
          if (crees.empty()) return false;
          if (modalite != 0 && !ModifierMatiereCours(Edt, crees, matiere, modalite).empty()) return false;
          TypeRefusMultiple refus;
          // Success needs both a true return and an empty refusal list: a partial refusal fails
          // the whole line.
          if (!professeurs.empty() &&
              (!Edt.ModifierRessourcesCours(crees, GenreProfesseur, {}, professeurs, annee, refus) || !refus.empty()))
            return false;
          if (premier.Ponderation != 0 && !ModifierPonderationCours(Edt, crees, premier.Ponderation, annee).empty())
            return false;
          if (site != 0 && !ModifierSiteCours(Edt, crees, site, annee).empty()) return false;
          if (c.AlignementPrevisionnel != 0)
            for (const std::uint32_t cree : crees) {
              // The groups first: writing them writes the teachers' subjects too, which the
              // subject precisions then set.
              if (!dedoublee) PreciserGroupes(cree, c.AlignementPrevisionnel);
              PreciserMatieres(cree, matiere, services);
            }
          return true;
        });
        if (!fait) {
          // Counted in courses, not lines, and for each pass: a split line with Nombre 3 refused
          // on both passes adds 6.
          Rapport.Refuses += c.Lignes.Nombre[ligne];
          continue;
        }
        Rapport.Crees.insert(Rapport.Crees.end(), crees.begin(), crees.end());
      }
    }
    Signaler("cours");
  }

  // The class-subject relations the new courses need: for each class and class part of each
  // course, its class with the subjects the course brings to it (the course's subject without
  // the subject weights logic); existing relations are kept.
  void RelierMatieres() {
    IMatieresDesCours* source = MatieresDesCours(*Base->Contexte(), Base->GetNumero());
    for (const std::uint32_t cours : Rapport.Crees)
      for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
        for (const std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
                 Base, cours, genre, TypeDomaineHebdomadaire::AnneeEntiere())) {
          // A class part is brought back to its class because the relation is kept per class,
          // while the subjects are still asked for the part itself.
          const std::uint32_t classe = genre == GenreClasse ? r : TAccesPartiesDeClasse::GetClasse(Base, r);
          const std::vector<std::uint32_t> matieres =
              source != nullptr ? source->MatieresDuCoursPourRessource(cours, genre, r, false)
                                : std::vector<std::uint32_t>{TCours::GetMatiere(Base, cours)};
          TResultatParCode* e = nullptr;
          if (!TRelationClasseMatiere::Construire(Base, classe, matieres, &e)) {
            // The message is copied into a string before the result is freed, as the exception
            // needs it afterwards. The order's name stands in when no result was given.
            std::string m = e != nullptr ? e->Message() : "TOrdreConstruireRelationsClasseMatiere";
            if (e != nullptr) Liberer(e);
            throw TRefusCours(m);
          }
        }
    Signaler("relations");
  }

 private:
  void Signaler(const char* e) {
    if (Etape) Etape(e);
  }
  // Each teacher's relation gets the subject of its service when the services differ in subject.
  void PreciserMatieres(std::uint32_t cours, std::uint32_t matiere, const std::vector<std::uint32_t>& services) {
    // Nothing is written when every readable service has the course's subject. As soon as one
    // differs, the teachers of all the services get their precision, including those whose subject
    // matches.
    bool differe = false;
    for (const std::uint32_t n : services) {
      TypeServicePrevisionnel s;
      differe = differe || (LireServicePrevisionnel(Base, n, s) && s.Matiere != matiere);
    }
    if (!differe) return;
    for (const std::uint32_t n : services) {
      TypeServicePrevisionnel s;
      if (!LireServicePrevisionnel(Base, n, s)) continue;
      for (const std::uint32_t p : ProfesseursDuServicePreparation(Base, n))
        for (const std::uint32_t relation :
             TRelationCoursRessource::RelationsDuCoursPourRessource(Base, cours, GenreProfesseur, p)) {
          TResultat* e = nullptr;
          if (!ModifierPrecisionRelationCoursRessource(Base->Contexte(), Base->GetNumero(), relation, MPMatiere, "", 0, 0,
                                                       s.Matiere, &e)) {
            std::string m = e != nullptr ? e->Message() : "TOrdreModifierPrecisionRelationCoursRessource";
            if (e != nullptr) Liberer(e);
            throw TRefusCours(m);
          }
          // Only the first relation found for this teacher in the course is set.
          break;
        }
    }
  }

  // Each teacher of one subject alignment only, not of the others, teaches none of the classes
  // that only the other subject alignments have: those class relations leave his groups.
  void PreciserGroupes(std::uint32_t cours, std::uint32_t alignement) {
    // The teachers and classes of one subject alignment, pooled over its services, so that the
    // alignments can be compared with each other as sets.
    struct TPartieAlignement {
      std::set<std::uint32_t> Professeurs, Classes;
    };
    std::vector<TPartieAlignement> parties;
    for (const std::uint32_t am : AlignementsMatiereDeAlignement(Base, alignement)) {
      TPartieAlignement a;
      for (const std::uint32_t n : ServicesDeAlignementMatiere(Base, am)) {
        TypeServicePrevisionnel s;
        if (LireServicePrevisionnel(Base, n, s)) a.Classes.insert(s.Classe);
        for (const std::uint32_t p : ProfesseursDuServicePreparation(Base, n)) a.Professeurs.insert(p);
      }
      parties.push_back(std::move(a));
    }
    std::map<std::uint32_t, std::set<std::uint32_t>> retraits;  // teacher -> classes left out
    // Suppose one subject alignment has teacher 1 with classes 10 and 11, and another has teacher
    // 2 with classes 11 and 12. Teacher 1 then loses class 12 and teacher 2 loses class 10, while
    // class 11 stays with both. A teacher found in a second subject alignment is left untouched.
    for (std::size_t i = 0; i < parties.size(); ++i)
      for (const std::uint32_t p : parties[i].Professeurs) {
        bool ailleurs = false;
        for (std::size_t j = 0; j < parties.size(); ++j) ailleurs = ailleurs || (j != i && parties[j].Professeurs.contains(p));
        if (ailleurs) continue;
        for (std::size_t j = 0; j < parties.size(); ++j)
          if (j != i)
            for (const std::uint32_t classe : parties[j].Classes)
              if (!parties[i].Classes.contains(classe)) retraits[p].insert(classe);
      }
    // With nobody to restrict, the course's groups are neither loaded nor saved.
    if (retraits.empty()) return;
    TPrecisionsCoursComplexe precisions(*Base->Contexte(), Base->GetNumero(), cours, nullptr,
                                        TypeDomaineHebdomadaire::AnneeEntiere());
    precisions.Initialiser();
    for (std::int32_t g = 0; g < precisions.NombreGroupes(); ++g) {
      const TGroupeDePrecision& groupe = precisions.Groupe(g);
      const auto r = retraits.find(TRelationCoursRessource::GetNumeroRessource(Base, groupe.RelationProfesseur));
      if (groupe.RelationProfesseur == 0 || r == retraits.end()) continue;
      // Groups hold relation numbers, not class numbers, so the classes to leave out are first
      // translated into their relations in this course.
      std::set<std::uint32_t> retirees;
      for (const std::uint32_t classe : r->second)
        for (const std::uint32_t relation : precisions.RelationsDeRessource(GenreClasse, classe)) retirees.insert(relation);
      const auto sans = [&retirees](const TEnsembleRelations& e) {
        TEnsembleRelations garde;
        for (const std::uint32_t n : e)
          if (!retirees.contains(n)) garde.insert(n);
        return garde;
      };
      precisions.RestreindreExclusives(g, sans(groupe.RessourcesExclusives));
      // The group is fetched again after each restriction, so the next set is filtered from its
      // current state.
      precisions.RestreindrePartagees(g, sans(precisions.Groupe(g).RessourcesPartagees));
      precisions.RestreindreReparties(g, sans(precisions.Groupe(g).RessourcesReparties));
    }
    // A null return means the groups were saved; otherwise the result must be freed here, once its
    // message has been copied.
    if (TResultat* e = precisions.Enregistrer(false)) {
      const std::string m = e->Message();
      Liberer(e);
      throw TRefusCours(m);
    }
  }

  TNetBase* Base;
  TEmploiDuTemps& Edt;
  TRapportCoursDesClasses& Rapport;
  const std::function<void(const char*)>& Etape;
};

// The course counts at the level: its own level, or, without one, one of its services is in
// a class of that level.
bool AuNiveau(TNetBase* base, const TypeCoursPrevisionnel& c, std::uint32_t niveau) {
  // Level 0 accepts every course. A course with a level of its own is judged by that alone; its
  // services are consulted only when it has none, and one match is enough, so an aligned course
  // spanning two levels counts for both.
  if (niveau == 0 || c.Niveau == niveau) return true;
  if (c.Niveau != 0) return false;
  const std::vector<std::uint32_t> services =
      c.AlignementPrevisionnel != 0 ? ServicesDeAlignement(base, c.AlignementPrevisionnel)
                                    : std::vector<std::uint32_t>{c.ServicePrevisionnel};
  for (const std::uint32_t n : services) {
    TypeServicePrevisionnel s;
    TypeClasse l;
    if (LireServicePrevisionnel(base, n, s) && TAccesClasses::LireArticle(base, s.Classe, l) && l.Niveau == niveau)
      return true;
  }
  return false;
}

}  // namespace

// The wording follows the same flag that chooses the scope in CreerCoursDesClasses, so the user
// confirms the deletion that will be run.
std::string QuestionCoursDesClasses(bool niveauChoisi) {
  return TraduireOuCle(niveauChoisi ? "WinAffPreparationAlignementAttentionSuppressionCoursNiveau"
                                    : "WinAffPreparationAlignementAttentionSuppressionTousLesCours") +
         "\r\n\r\n" + TraduireOuCle("WinAffPreparationAlignementConfirmezVous");
}

// `classes` and `niveau` count only when `niveauChoisi` is true. Deletion then goes by the class
// list and creation by the level, so the caller must pass classes that correspond to that level.
TRapportCoursDesClasses CreerCoursDesClasses(TNetBase* base, bool niveauChoisi, const std::vector<std::uint32_t>& classes,
                                             std::uint32_t niveau,
                                             const std::function<bool(const std::string&)>& confirmer,
                                             const std::function<void(const char*)>& etape) {
  TRapportCoursDesClasses rapport;
  // A missing confirmation callback is treated as a refusal: nothing is touched and the report
  // returns unconfirmed.
  if (base == nullptr || base->Contexte() == nullptr || !confirmer || !confirmer(QuestionCoursDesClasses(niveauChoisi)))
    return rapport;
  rapport.Confirmee = true;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  if (edt == nullptr) return rapport;
  std::vector<std::uint32_t> choisies = classes;
  // Without a chosen level the caller's list is replaced by every non-empty class of the base.
  if (!niveauChoisi) {
    choisies.clear();
    (void)TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
      TypeClasse l;
      if (TAccesClasses::LireArticle(base, c, l) && !TAccesClasses::EstVideArticle(l)) choisies.push_back(c);
      return false;
    });
  }
  try {
    // Deletion and creation share this transaction so that the classes are not left emptied
    // without their new courses. Lines refused inside Creer don't make it fail.
    rapport.Faite = EssayerDansTransaction(base, [&] {
      TCreationCours creation(base, *edt, rapport, etape);
      creation.Vider(choisies);
      // The forecast courses by alignment, then service.
      for (const std::uint32_t n : NumerosSelonIndex(TableCoursPrevisionnels(base), 4)) {
        TypeCoursPrevisionnel c;
        if (LireCoursPrevisionnel(base, n, c) && AuNiveau(base, c, niveauChoisi ? niveau : 0)) creation.Creer(n);
      }
      creation.RelierMatieres();
      return true;
    });
  } catch (const TRefusCours& e) {
    rapport.Erreur = e.what();
  }
  // The created numbers and the refusal count describe work that was not kept, so they are
  // cleared; Erreur stays, to tell the caller why.
  if (!rapport.Faite) {
    rapport.Crees.clear();
    rapport.Refuses = 0;
  }
  return rapport;
}

}  // namespace brevanor
