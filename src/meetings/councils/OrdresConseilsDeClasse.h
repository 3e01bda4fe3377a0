#pragma once
// The class council orders that change who sits in a council: a teacher made mandatory in
// councils (the councils whose place he would refuse losing it), a teacher taken out of the
// current session's councils, a resource taken out of a council; and the course of a council
// with its resources, written through the timetable's access. Each order is one base
// transaction; its refusals answer under the council kind's module (15).
#include <cstdint>
#include <vector>

#include "model/councils/PlagesPlaces.h"

namespace brevanor {

class TNetBase;
class TOrdreDBReseauModal;
class TResultatParCode;
struct TypeSessionConseil;

// The course of a council and its resource relations, written through the timetable's access
// inside the order given: each failure raises code 5.
class TTransactionCoursEtRelationPourConseil {
 public:
  explicit TTransactionCoursEtRelationPourConseil(TNetBase* base) : Base(base) {}
  // A council course of the session (not placed, every week, the session's default duration,
  // the first calendar when the base has one); its number.
  std::uint32_t CreerCoursConseil(const TypeSessionConseil& session);
  // A relation of the course with the resource over the whole year; its number.
  std::uint32_t CreerRelation(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool obligatoire);
  void RendreRelationObligatoire(std::uint32_t relation);
  void SupprimerRelation(std::uint32_t relation);

 private:
  TNetBase* Base;
};

void InitialiserOrdresConseilsDeClasse();

// The procedures (mode 0 unless given); true on success.
// The teacher made mandatory in each council (his relation created first when ajouter and he is
// not in it); the councils whose place he would then refuse (OccupationConseils.h flags in
// contraintes) are unplaced, their number in depositionnes. Nothing for an empty list.
bool RendreObligatoireProfesseurDansConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                             std::uint32_t professeur, bool ajouter, std::uint8_t contraintes,
                                             TResultatParCode** resultat, std::uint8_t mode = 0,
                                             std::uint32_t* depositionnes = nullptr);
// The same over the class's councils still to come.
bool RendreObligatoireProfesseurDansConseilsDeClasse(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                                     bool ajouter, std::uint8_t contraintes,
                                                     TResultatParCode** resultat, std::uint8_t mode = 0,
                                                     std::uint32_t* depositionnes = nullptr);
// The teacher's council unavailabilities deleted and his relations with the councils of the
// current session removed.
bool EnleverProfesseurDesConseils(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
// The councils of many classes at once, by the order TOrdreNouveauConseilsDeClasse (its classes
// travel as idents, its periods as the union of their weeks), one base transaction undone whole
// on a refusal: for
// each class, its council course (the class mandatory in it) and council in the session, the
// council's unavailabilities on the free half-days of its open days, its teachers (the whole
// team with avecTouteLEquipe; else those of the class's council in the presence session when
// one is given; else the team over the periods' weeks, none without a period; always the
// class's two main teachers), mandatory (or, with conserverCritereObligatoire, as they are in
// the presence council), and the class's delegate students convoked. The councils made in
// crees. Refusals: 11 an ident that does not convert, 58 a missing session, 54 a missing class
// (before anything is made), 5 with the class whose council failed.
struct TParamCreationConseil {
  std::uint32_t Session = 0;
  std::uint32_t SessionPourPresence = 0;
  bool AvecTouteLEquipe = false;
  bool ConserverCritereObligatoire = false;
  std::vector<std::uint32_t> Classes;
  std::vector<std::uint32_t> Periodes;  // the council periods whose weeks the team is taken over
};
bool CreerNouveauxConseils(TNetBase* base, const TParamCreationConseil& parametres, TResultatParCode** resultat,
                           std::vector<std::uint32_t>* crees = nullptr);
// The runs of a new council's unavailabilities: on each open day of the session, its morning
// when the school week leaves it free and the session's day starts in it, its afternoon when
// free and the session's day reaches it.
std::vector<TPlagePlaces> IndisponibilitesNouveauConseil(TNetBase* base, const TypeSessionConseil& session);

// The resource's first relation with the council's course removed (none: nothing).
bool EnleverRessourceDuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource,
                               TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
