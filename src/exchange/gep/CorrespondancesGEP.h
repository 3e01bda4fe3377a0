#pragma once
// The correspondences between the records brought from GEP (subjects, teachers, divisions,
// groups, each of a GEP establishment) and the base's own subjects, teachers, classes, class
// parts and groups. Every change goes through the orders of the kinds involved; an operation
// that changes several records runs in one base transaction, rolled back whole when one of its
// steps fails, so that a failure leaves none of its changes. A GEP record's Traite says that
// something of the base is in correspondence with it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

namespace gep {

// Removes every link between the course (of StatutCours 0) and GEP services, each service
// losing its Traite. False when an order refused.
bool SupprimerLiensServicesGEPCours(TNetBase* base, std::uint32_t cours);

// Subjects: one GEP subject per subject and establishment; a GEP subject may serve several
// subjects and stays Traite until its last link goes.
bool SupprimerCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement);
// The subject linked with the GEP subject (0: the link removed), its former link of the
// establishment replaced.
bool MettreEnCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement,
                                   std::uint32_t matiereGEP);
// Gives the subject's courses the election mode its GEP subject has for the MEFs of their
// classes' divisions (the first found), through the timetable facade; 0 when none is found.
// False when the facade refused a course.
bool ReporterModalitesDElectionMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement);
// The subject's GEP subject of the establishment; 0.
std::uint32_t MatiereGEPDeMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement);
// The name a GEP subject gives a subject: its Libelle, its LibelleLong when the Libelle is empty.
std::string LibelleMatiereGEP(TNetBase* base, std::uint32_t matiereGEP);
// True when no subject has both the GEP subject's name and its code.
bool MatiereGEPSansEquivalent(TNetBase* base, std::uint32_t matiereGEP);

// Teachers: one to one within an establishment.
bool MettreEnCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                      std::uint32_t professeurGEP);
bool SupprimerCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement);

// Classes: a GEP division is the division of at most one class. Linking a division takes it
// from the class that had it; the students without class whose GEP division is now a class's
// join that class.
bool MettreEnCorrespondanceClasse(TNetBase* base, std::uint32_t classe, std::uint32_t division);
// The class, its parts and the groups holding them lose their GEP correspondence.
bool SupprimerCorrespondanceClasse(TNetBase* base, std::uint32_t classe);
bool SupprimerCorrespondancePartie(TNetBase* base, std::uint32_t partie);

// Groups.
// The component test, computed in memory: the group's distinct classes (a part counting for
// its class) as many as the GEP group's divisions, and every component matching one of them.
// attributions, when given, receives the parts that would get a division from the test (a
// part without division, not sharing its class with another part of the group, whose class
// holds the parent of the division), as (part, division).
struct TAttributionDivision {
  std::uint32_t Partie = 0;
  std::uint32_t Division = 0;
};
bool ComposantesCompatiblesGroupeGEP(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP,
                                     std::vector<TAttributionDivision>* attributions = nullptr);
// True when the group and the GEP group fit (the component test; nothing is written).
// The divisions of a GEP group, ascending (a part kept as it is).
std::vector<std::uint32_t> DivisionsDuGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
// The distinct classes of a group's components, a part counting for its class.
std::size_t NombreClassesDuGroupe(TNetBase* base, std::uint32_t groupe);
bool GroupeGEPCompatible(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t groupe);
// The course test: every course of the group (normal teaching, not a father) is reached by
// each other group already linked with the GEP group, either through a relation of that group
// to the course on the course's weeks (its placed weeks when placed, else its possible weeks)
// or through the yearly occupancy of that group and of the resources sharing its timetable,
// which holds the course at its place, over its duration, on those weeks.
bool CoursGroupeCompatiblesGroupeGEP(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP);
bool AucunGroupeGEPCompatible(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement);

// The name a group gets from its GEP group: the name (cut to 16 characters) tried first,
// then with one "_" more in front at each refusal, at most 16 prefixed tries; essayer answers
// whether the name was taken. The name given, or empty when every try was refused (the old
// name then stays).
constexpr std::uint32_t EssaisRenommageGroupe = 16;
std::string RenommerSelonGroupeGEP(std::string_view nomGEP, const std::function<bool(const std::string&)>& essayer);

// Removes the group's correspondence: its GEP group loses Traite, each component part that
// belongs to no other group loses its division. The caller asks "WinGEPSupprimerCorrespondance"
// first where the user chose it.
bool SupprimerCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe);
// Links the group with the GEP group (its former correspondence removed): with renommer, the
// group takes the GEP group's name as RenommerSelonGroupeGEP finds it; the component parts
// the component test matches get their division through their order. nouveauNom, when given,
// receives the name the group got (empty when it was not renamed).
bool AppliquerCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP, bool renommer,
                                   std::string* nouveauNom = nullptr);

// Conformity of a course: whether its subjects, with its election mode, are offered to its
// classes. The GEP offer reads the subject's GEP subject for the class's establishment and the
// MEFs of the class's GEP division; the base's own offer (the MEFs of the class and their
// subjects) is asked of the forecast's interface, and with none every subject counts as
// offered.
struct IOffreMatieresBase {
  virtual ~IOffreMatieresBase() = default;
  virtual bool Offerte(std::uint32_t classe, std::uint32_t matiere, std::uint8_t modalite) = 0;
};
// True when the course is not conform: a course whose StatutCours is not 0, or without class,
// is conform; a father course (or one of distribution mode 5) is judged by its children.
bool CoursNonConforme(TNetBase* base, std::uint32_t cours, bool offreGEP, IOffreMatieresBase* offreBase = nullptr);

// The election modes of a set (bit N for mode N, 1 to 5) as their letters "S", "O", "F", "N",
// "X" joined by ", "; mode 0 has no letter.
std::string TexteModalitesDElection(std::uint8_t modes);

}  // namespace gep
}  // namespace brevanor
