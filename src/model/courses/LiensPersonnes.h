#pragma once
// The records that the kinds of the meetings and councils, the mail, the text messages and the
// subject choices keep about a person (a guardian, a student), read by those kinds' network
// and field names so that the people's orders can remove them before a person goes: a kind
// the base does not hold names nobody. Each step names the kind, the field holding the
// person, the field and value of the person's kind where the records hold several kinds of
// people, and the kind's array order that deletes them.
#include <cstdint>
#include <vector>

namespace brevanor {

class TNetBase;
class TOrdreDBReseauModal;

struct TLienPersonne {
  const char* Genre = nullptr;
  const char* Champ = nullptr;
  const char* ChampGenre = nullptr;  // nil: every record of the kind holds this kind of person
  std::uint32_t ValeurGenre = 0;
  const char* Ordre = nullptr;       // the kind's array order
};

// The meeting availabilities, council convocations, council unavailabilities, sent letters
// and text messages of a guardian; the convocations, unavailabilities, meetings, text
// messages, sent letters and subject choices of a student.
namespace liens {
inline constexpr TLienPersonne DisponibilitesResponsable{"DISPONIBILITERENCONTRE", "Element", "GenreElement", 3,
                                                         "TOrdreSupprimerTableauDeDisponibilitesRencontre"};
inline constexpr TLienPersonne ConvocationsResponsable{"CONVOCATIONCONSEIL", "RessourceConvoquee", "GenreConvoque", 3,
                                                       "TOrdreSupprimerTableauDeConvocationsConseil"};
inline constexpr TLienPersonne IndisponibilitesResponsable{"INDISPONIBILITEPARTICIPANTCONSEIL",
                                                           "ParticipantConseil", "GenreParticipant", 3,
                                                           "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil"};
inline constexpr TLienPersonne CourriersResponsable{"COURRIERENVOYE", "Destinataire", "GenreDestinataire", 1,
                                                    "TOrdreSupprimerTableauDeCourrierEnvoyes"};
inline constexpr TLienPersonne SMSResponsable{"SMS", "Destinataire", "GenreDestinataire", 1, "TOrdreSupprimerTableauDeSMS"};
inline constexpr TLienPersonne ConvocationsEleve{"CONVOCATIONCONSEIL", "RessourceConvoquee", "GenreConvoque", 2,
                                                 "TOrdreSupprimerTableauDeConvocationsConseil"};
inline constexpr TLienPersonne IndisponibilitesEleve{"INDISPONIBILITEPARTICIPANTCONSEIL",
                                                     "ParticipantConseil", "GenreParticipant", 2,
                                                     "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil"};
// The convocations and council unavailabilities of an other council participant.
inline constexpr TLienPersonne ConvocationsAutreParticipant{"CONVOCATIONCONSEIL", "RessourceConvoquee", "GenreConvoque", 4,
                                                            "TOrdreSupprimerTableauDeConvocationsConseil"};
inline constexpr TLienPersonne IndisponibilitesAutreParticipant{
    "INDISPONIBILITEPARTICIPANTCONSEIL", "ParticipantConseil", "GenreParticipant", 4,
    "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil"};
inline constexpr TLienPersonne RencontresEleve{"RENCONTRE", "PointeurEleve", nullptr, 0,
                                               "TOrdreSupprimerTableauDeRencontres"};
inline constexpr TLienPersonne SMSEleve{"SMS", "Destinataire", "GenreDestinataire", 2, "TOrdreSupprimerTableauDeSMS"};
inline constexpr TLienPersonne CourriersEleve{"COURRIERENVOYE", "Destinataire", "GenreDestinataire", 2,
                                              "TOrdreSupprimerTableauDeCourrierEnvoyes"};
inline constexpr TLienPersonne MatieresEleve{"RELATIONMATIEREELEVE", "Eleve", nullptr, 0,
                                             "TOrdreSupprimerTableauDeRelationsMatiereEleve"};
// The links of meetings with guardians, and the meetings' order that deletes each meeting or
// detaches the guardian from it.
inline constexpr const char* GenreRencontre = "RENCONTRE";
inline constexpr const char* GenreRencontreResponsable = "RELATIONRENCONTRERESPONSABLE";
inline constexpr const char* OrdreRencontreOuDetacher = "TOrdreSupprimerTableauRencontreOuDetacherResponsable";
}  // namespace liens

// The records of the step that name the person, in record order; with avenir, only the records
// of council sessions whose last day ("DateFin") has not passed: the record's own session
// ("SessionConseil"), or that of its council ("ConseilDeClasse", the council's "Session").
std::vector<std::uint32_t> ArticlesDePersonne(TNetBase* base, const TLienPersonne& lien, std::uint32_t personne,
                                              bool avenir = false);
// The step's array order on those records in the order's mode (nothing when there are none); a
// refusal raised, under the caller's TraiterForme. A kind that holds the records but not the
// order refuses (9, the person).
void SupprimerArticlesDePersonne(TOrdreDBReseauModal* ordre, const TLienPersonne& lien, std::uint32_t personne,
                                 bool avenir = false);
// The same for records already listed, on a kind by its name.
void ExecuterTableauDeGenre(TOrdreDBReseauModal* ordre, const char* genre, const char* classe,
                            const std::vector<std::uint32_t>& numeros, std::uint32_t refus);

// The base's student switch (the general preferences): the base holds students one by one.
bool GestionParEleveDeBase(TNetBase* base);
// Today, from the base context's clock (a whole day).
double AujourdhuiDeBase(TNetBase* base);

}  // namespace brevanor
