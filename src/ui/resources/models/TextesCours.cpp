/*
 * Writes the texts a course list shows for the current course of a base: duration, place, subject,
 * site, resources, headcount and the like. Nearly every function starts with textesCourant, which
 * reads the current record; without one the result stays empty or zero. The week domain passed in
 * limits which relations with resources are taken into account. textesPublic settles the audience
 * once for the class text, the headcount and the element count, so that these agree on which
 * groups, classes and parts belong to the course.
 */
#include "ui/resources/models/TextesCours.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "kernel/Traduire.h"
#include "platform/DatesHeures.h"
#include "model/administration/Modalites.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/ParametresModele.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The current course's record and number.
bool textesCourant(TNetBase* base, TypeCours& c, std::uint32_t& cours) {
  // A null base, no current course and an unreadable record all answer false; c and cours are to
  // be used only after true.
  if (base == nullptr) return false;
  cours = TCours::Courant(base);
  return cours != 0 && TCours::Lire(base, cours, c);
}

// The test relies on the order of the state constants: every state from EC_Impose to EC_Pose, both
// included, counts as placed.
bool textesPlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }

// Every ", " of the text replaced by the separator, when one is given.
void textesSeparer(std::string& texte, std::string_view separateur) {
  // An empty separator means "keep the commas", not "join without anything". The replacement works
  // on the finished text, so a ", " inside a label is replaced as well.
  if (separateur.empty() || separateur == ", ") return;
  std::string sortie;
  for (std::size_t i = 0; i < texte.size();) {
    if (texte.compare(i, 2, ", ") == 0) {
      sortie += separateur;
      i += 2;
    } else {
      sortie += texte[i++];
    }
  }
  texte = std::move(sortie);
}

// The resource and the resources that share its timetable (the resource alone when the base
// has no relatives' walk).
void textesAvecLiees(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                     const std::function<void(std::uint8_t, std::uint32_t)>& visite) {
  // Without a context the relations service cannot be asked for, which leads to the same fallback
  // as a service without this walk.
  IRessourcesRelations* liees =
      base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources : nullptr;
  if (liees == nullptr) {
    visite(genre, ressource);
    return;
  }
  (void)liees->ParcourirRessourcesLiees(genre, ressource, TOptionsRessourcesLiees{}, [&](std::uint8_t g, std::uint32_t r) {
    visite(g, r);
    return false;
  });
}

// The audience of the course met in the weeks, in the order of its text: each group, then each
// class and class part that is not a component of one of those groups, each once; with
// avecLiees each followed by the resources sharing its timetable.
std::vector<std::pair<std::uint8_t, std::uint32_t>> textesPublic(TNetBase* base, std::uint32_t cours,
                                                                 const TypeDomaineHebdomadaire& semaines,
                                                                 bool avecLiees) {
  // One list per resource kind, indexed by the kind number.
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  TRelationCoursRessource::RessourcesParGenre(base, cours, false, false, semaines, parGenre, false);
  // The two sets have different roles: exclues holds the components of the groups met, vues
  // prevents repeats in the result.
  std::set<std::pair<std::uint8_t, std::uint32_t>> exclues, vues;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> public_;
  const auto ajouter = [&](std::uint8_t g, std::uint32_t r) {
    // The set's insertion tells whether the pair is new, while the vector keeps the order in which
    // pairs are met.
    if (vues.insert({g, r}).second) public_.emplace_back(g, r);
  };
  const auto visiter = [&](std::uint8_t g, std::uint32_t r) {
    if (avecLiees)
      textesAvecLiees(base, g, r, ajouter);
    else
      ajouter(g, r);
  };
  // Groups must be finished before classes and parts are looked at, because this loop fills the
  // exclusions. If group 7 has class 3 as a component and the course also has classes 3 and 4, the
  // result is group 7 then class 4.
  for (const std::uint32_t groupe : parGenre[GenreGroupe]) {
    visiter(GenreGroupe, groupe);
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t c) {
      exclues.insert({g, c});
      return 0u;
    });
  }
  // The exclusion applies to the resources of the course itself. One reached through the resources
  // sharing a timetable is checked only against repeats.
  for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
    for (const std::uint32_t r : parGenre[genre])
      if (exclues.count({genre, r}) == 0) visiter(genre, r);
  return public_;
}

bool textesAlternanceVide(TNetBase* base, std::uint32_t alternance) {
  // Both 0 and the base's own "empty" entry mean that no alternation was chosen, so callers must
  // not compare with 0 alone.
  return alternance == 0 || alternance == TAlternance::NumeroVide(base);
}

bool textesPonderationVide(TNetBase* base, std::uint32_t ponderation) {
  // The neutral weighting counts as none, just like 0.
  return ponderation == 0 || ponderation == TPonderation::NumeroNeutre(base);
}

// A relation of the course with a teacher, met in the weeks, carries a value of its own, not
// empty, other than the course's (the first such relation answers).
bool textesRelationProfesseurDiffere(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     const std::function<bool(const TypeRelationCoursRessource&)>& differe) {
  // An unreadable relation is passed over, and the walk ends at the first difference, since a
  // single one is enough for the mark.
  for (const std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(base, relation, r) && differe(r)) return true;
  }
  return false;
}

// A child of the father course whose value differs from the father's.
bool textesFilsDiffere(TNetBase* base, std::uint32_t cours, const TypeCours& pere,
                       const std::function<bool(const TypeCours&)>& differe) {
  // Other courses answer at once, without any search for children.
  if (pere.Parente != PC_CoursPere) return false;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
    TypeCours f;
    if (TCours::Lire(base, fils, f) && differe(f)) return true;
  }
  return false;
}

}  // namespace

void TexteDureeCours(TNetBase* base, const TypeCours& cours, std::string& texte) {
  texte.clear();
  // The context is tested as well, because the formatting of the duration depends on it.
  if (base == nullptr || base->Contexte() == nullptr) return;
  TOutilDuree::FormaterNombreDePas(*base->Contexte(), static_cast<double>(cours.Duree), texte);
}

void TexteDureeCoursCourant(TNetBase* base, std::string& texte) {
  // Clearing before any test ensures that a failure leaves an empty text and not the one of the
  // previous course.
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (textesCourant(base, c, cours)) TexteDureeCours(base, c, texte);
}

void TexteHeureCoursCourant(TNetBase* base, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  // An unplaced course has no hour to show, so its text stays empty.
  if (!textesCourant(base, c, cours) || !textesPlace(c)) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // A grid without steps would make the remainder below a division by zero.
  if (grille.PasParJour == 0) return;
  IServicesClasses* s = ServicesDesClasses(*base->Contexte(), base->GetNumero());
  if (s == nullptr) return;
  // Places number the steps of the week one day after another, so the remainder is the step within
  // the day: with 10 steps a day, place 23 is step 3.
  texte = "  " + s->TexteHeurePlace(0, TCours::GetPlaceDe(base, c) % grille.PasParJour);
}

void TexteJourCoursCourant(TNetBase* base, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours) || !textesPlace(c)) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  if (grille.PasParJour == 0) return;
  // The quotient is the day's rank in the grid: with 10 steps a day, place 23 falls on day 2,
  // counting from 0. That rank starts at the grid's first day, hence the conversion before the
  // name is looked up.
  texte = NomJourSemaine(TJoursOuvres::NumeroJourSemaineSelonPremierJour(
                             grille.PremierJourSemaine, TCours::GetPlaceDe(base, c) / grille.PasParJour),
                         false);
}

void TexteNombrePlacesCoursCourant(TNetBase* base, const std::function<std::uint32_t(std::uint32_t cours)>& nombre,
                                   std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  // A child course shows nothing here. The counting function may be empty, and it is called only
  // once a course has been found.
  if (!textesCourant(base, c, cours) || c.Parente == PC_CoursFils || !nombre) return;
  texte = std::to_string(nombre(cours));
}

void TexteDisciplineCoursCourant(TNetBase* base, std::string_view separateur, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours) || c.Discipline == 0) return;
  texte = TDiscipline::GetNomEtLibelle(base, c.Discipline, separateur);
}

void TexteMatiereCoursCourant(TNetBase* base, bool codesMatieres, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours) || c.Matiere == 0) return;
  // Number 1 is a reserved subject, shown with a translated text of its own in place of a label
  // from the base.
  if (c.Matiere == 1) {
    texte = TraduireOuCle("WinConstMatiereNonEncoreDesignee");
    return;
  }
  if (codesMatieres) {
    // The inner cut keeps the code and its dash within 9 characters, which a code of 6 fills
    // exactly; a longer one loses the end of the dash. The outer cut limits the whole to 39.
    texte = TexteCoupe(TexteCoupe(TMatiere::GetCode(base, c.Matiere) + " - ", 9) + TMatiere::LibelleDe(base, c.Matiere),
                       39);
  } else {
    texte = TMatiere::LibelleDe(base, c.Matiere);
  }
}

void TexteSiteCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return;
  // A site set on the course wins, and the rooms are then not consulted.
  if (c.Site != 0) {
    texte = TSite::NomSite(base, c.Site);
    return;
  }
  TLibellesRessources libelles(base);
  // Rooms are grouped by site before anything is written, so a site appears once even if its rooms
  // are not met in a row. The map puts the sites in the order of their numbers.
  std::map<std::uint32_t, std::string> sites;
  std::set<std::uint32_t> vues;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreSalle, semaines, OptionsVisiteAucune,
      [&](const TVisiteRessource& v) {
        // A room linked several times is named once. Rooms without a site are left out of the
        // text.
        if (!vues.insert(v.Ressource).second) return false;
        const std::uint32_t site = TAccesSalles::GetSite(base, v.Ressource);
        if (site == 0) return false;
        std::string& salles = sites[site];
        if (!salles.empty()) salles += ", ";
        salles += libelles.LibelleRessource(GenreSalle, v.Ressource, 0, 2);
        return false;
      });
  // Two sites give a text such as "Nord (A1, A2) - Sud (B3)".
  for (const auto& [site, salles] : sites) {
    if (!texte.empty()) texte += " - ";
    texte += TSite::NomSite(base, site) + " (" + salles + ")";
  }
}

// Weeks of the alternation over weeks of the year, for example "18/36".
std::string TexteSemainesAlternance(TNetBase* base, std::uint32_t alternance) {
  return std::to_string(TAlternance::Numerateur(base, alternance)) + "/" +
         std::to_string(TAlternance::NombreSemainesAnnee(base));
}

void TexteAlternanceCoursCourant(TNetBase* base, std::uint8_t forme, bool avecMarque,
                                 const TypeDomaineHebdomadaire& semaines, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return;
  // A teacher's relation without an alternation of its own follows the course, so it is not a
  // difference.
  const auto relationDiffere = [&] {
    return textesRelationProfesseurDiffere(base, cours, semaines, [&](const TypeRelationCoursRessource& r) {
      return !textesAlternanceVide(base, r.Alternance) && r.Alternance != c.Alternance;
    });
  };
  // Without an alternation there is no code to show, and a number of weeks replaces it whatever
  // the form asked for.
  if (textesAlternanceVide(base, c.Alternance)) {
    std::int32_t n = 0;
    if (textesPlace(c)) {
      // A placed course counts the weeks it really occupies within those asked for; an unplaced
      // one can count only its potential weeks.
      n = NombreSemainesComptees(base, c.DomaineCours & semaines);
    } else {
      n = NombreSemainesComptees(base, c.DomainePotentiel & semaines);
      // For any other period the course takes every second potential week, rounded up: 35 weeks
      // give 18.
      if (c.Periode != PS_SemaineAB) n = (n + 1) / 2;
    }
    texte = std::to_string(n);
    if (avecMarque && relationDiffere()) texte += " *";
    return;
  }
  const std::string nom = TAlternance::Code(base, c.Alternance);
  // Form 0 shows the code with the weeks in brackets, form 1 the code alone, and any other value
  // the weeks alone.
  switch (forme) {
    case 0:
      texte = nom + " (" + TexteSemainesAlternance(base, c.Alternance) + ")";
      break;
    case 1:
      texte = nom;
      break;
    default:
      texte = TexteSemainesAlternance(base, c.Alternance);
      break;
  }
  if (!avecMarque) return;
  // Children are compared as they stand, so a child without an alternation differs from a father
  // that has one. Relations follow the milder rule of relationDiffere.
  if (textesFilsDiffere(base, cours, c, [&](const TypeCours& f) { return f.Alternance != c.Alternance; }) || relationDiffere())
    texte += " *";
}

void TexteModaliteCoursCourant(TNetBase* base, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (textesCourant(base, c, cours) && c.Modalite != 0) texte = TModalite::GetCode(base, c.Modalite);
}

void TextePonderationCoursCourant(TNetBase* base, bool avecMarque, const TypeDomaineHebdomadaire& semaines,
                                  std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return;
  // A course without a weighting keeps an empty text, to which the mark can still be added when a
  // child or a teacher's relation has its own.
  if (c.Ponderation != 0) texte = TPonderation::GetNom(base, c.Ponderation);
  if (!avecMarque) return;
  // The children are tried first, and the relations are read only if no child differs.
  const bool differe =
      textesFilsDiffere(base, cours, c, [&](const TypeCours& f) { return f.Ponderation != c.Ponderation; }) ||
      textesRelationProfesseurDiffere(base, cours, semaines,
                                      [&](const TypeRelationCoursRessource& r) {
                                        return !textesPonderationVide(base, r.Ponderation) &&
                                               r.Ponderation != c.Ponderation;
                                      });
  if (differe) texte += " *";
}

void TexteRepartitionCoursCourant(TNetBase* base, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  // The distribution is a matter of the father course and its children; any other course leaves
  // the text empty.
  if (!textesCourant(base, c, cours) || c.Parente != PC_CoursPere) return;
  // Several modes share an abbreviation, 2 with 7 and 3 with 6, so the text does not lead back to
  // the mode. Modes not listed get the translated abbreviation.
  switch (c.ModeRepartitionReel) {
    case 1:
      texte = "S";
      break;
    case 2:
    case 7:
      texte = "A";
      break;
    case 3:
    case 6:
      texte = "SQ";
      break;
    case 4:
      texte = "AQ";
      break;
    default:
      texte = TraduireOuCle("FicCoursPersoAbrev");
      break;
  }
}

void TexteLibelleCoursCourant(TNetBase* base, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (textesCourant(base, c, cours) && c.LibelleCours != 0) texte = LibelleDeLibelleCours(base, c.LibelleCours);
}

void TexteDerniereModifCoursCourant(TNetBase* base, double maintenant, std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  // Written this way, the test also turns away a value that is not a number, as well as zero and
  // negative dates.
  if (!textesCourant(base, c, cours) || !(c.DerniereModif > 0)) return;
  texte = platform::DateHeureEnTexte(c.DerniereModif);
  if (c.DerniereModif == std::floor(c.DerniereModif)) texte += " 00:00:00";  // midnight keeps its time
  // Whole parts are days, so equal floors mean a change made today. The last nine characters, such
  // as " 14:07:30", include the leading space and follow the translated word directly; midnight
  // has them thanks to the line above. The size test keeps the subtraction from wrapping.
  if (std::floor(c.DerniereModif) == std::floor(maintenant) && texte.size() >= 9)
    texte = TraduireOuCle("FicCoursAjourdhui") + texte.substr(texte.size() - 9);
}

void TexteRessourcesCoursCourant(TNetBase* base, std::string_view separateur, const TypeDomaineHebdomadaire& semaines,
                                 std::string& texte) {
  texte.clear();
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return;
  TLibellesRessources libelles(base);
  // A teacher can be met through several relations of the course but is named once.
  std::set<std::uint32_t> vus;
  // The labelling call requires this value; it is not passed on to the caller.
  std::uint8_t genres = 0;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreProfesseur, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        if (vus.insert(v.Ressource).second)
          libelles.AjouterLibelleRessource(GenreProfesseur, v.Ressource, false, semaines, cours, texte, genres);
        return false;
      });
  // The labels are joined with ", " while they are added, so the requested separator is applied at
  // the end, on the whole text.
  textesSeparer(texte, separateur);
}

void TexteClassesCoursCourant(TNetBase* base, std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines, std::string& texte) {
  texte.clear();
  // Reset before the first return, so the caller does not keep the kinds of an earlier course.
  genres = 0;
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return;
  TLibellesRessources libelles(base);
  // Resources sharing a timetable with the audience are named too, which EffectifCoursCourant
  // leaves out on purpose of its sum.
  for (const auto& [genre, ressource] : textesPublic(base, cours, semaines, true))
    libelles.AjouterLibelleRessource(genre, ressource, false, semaines, cours, texte, genres);
  textesSeparer(texte, separateur);
}

std::uint32_t EffectifCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return 0;
  std::uint32_t effectif = 0;
  // Linked resources are not asked for, and components of a group are already excluded, so their
  // students are not added on top of the group's. A group of 24, its component class of 30 and
  // another class of 28 give 52.
  for (const auto& [genre, ressource] : textesPublic(base, cours, semaines, false))
    effectif += EffectifRessourceNumero(base, genre, ressource);
  return effectif;
}

void TexteEffectifCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::string& texte) {
  // Without a current course this writes "0", where the other texts stay empty.
  texte = std::to_string(EffectifCoursCourant(base, semaines));
}

std::uint32_t NombreElementsPublicCoursCourant(TNetBase* base, std::uint8_t& genres,
                                               const TypeDomaineHebdomadaire& semaines) {
  genres = 0;
  TypeCours c;
  std::uint32_t cours = 0;
  if (!textesCourant(base, c, cours)) return 0;
  const auto public_ = textesPublic(base, cours, semaines, true);
  for (const auto& [genre, ressource] : public_)
    if (genre < 8) genres = static_cast<std::uint8_t>(genres | (1u << genre));
  return static_cast<std::uint32_t>(public_.size());
}

void ProfesseursDuCoursCourant(TNetBase* base, std::vector<std::uint32_t>& liste,
                               const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  std::uint32_t cours = 0;
  // The list is neither cleared here nor below: the teachers are added to what the caller already
  // holds, and without a current course it stays as it was.
  if (!textesCourant(base, c, cours)) return;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreProfesseur, semaines, OptionsVisiteAucune,
      [&](const TVisiteRessource& v) {
        // The search covers the entries given by the caller too, so gathering several courses in
        // one list names each newly met teacher once, in the order of meeting.
        if (std::find(liste.begin(), liste.end(), v.Ressource) == liste.end()) liste.push_back(v.Ressource);
        return false;
      });
}

}  // namespace brevanor
