/*
 * Describes one teacher record to the generic order code and fixes the size of the order table.
 * The pf positions index ChampsDesProfesseurs, whose entries tie a name to an offset in
 * TypeProfesseur and, where there is one, to a network position. The rows of OrdresDesProfesseurs
 * pick their field by the same pf position, so the enum and the field table must keep the same
 * order. The functions declared at the end turn parts of a record into text, or act on the teacher
 * table after a read and during a merge.
 */
#pragma once
// What the files of the teacher kind share (not for other kinds).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/courses/Professeurs.h"

namespace brevanor {

class TNetParametresFusion;
class TResultat;

// The positions of the kind's fields (for its rows of orders, checks and dump items).
enum : std::uint8_t {
  // Starts at 0 and must stay in step with the first entry of ChampsDesProfesseurs. A position
  // inserted in only one of the two lists makes the later orders act on the neighbouring field,
  // and nothing in the types would show it.
  pfIdent,
  pfNom,
  pfPrenom,
  pfAbreviation,
  pfInfos,
  pfEMail,
  pfOccurences,
  pfCivilite,
  pfDiscipline,
  pfNumeroIndividu,
  pfStatut,
  pfDemiJournee,
  pfQuotiteAnnuelle,
  pfQuotiteService,
  pfMaxJour,
  pfMaxMatin,
  pfMaxApresMidi,
  pfMaxServices,
  pfMaxMatins,
  pfMaxApresMidis,
  pfJoursLibres,
  pfDemiJoursLibres,
  pfOccupation,
  pfAHE,
  pfDecharge,
  pfDureeRestante,
  pfExtrait,
  pfRemplacant,
  pfHeuresP1,
  pfDemiJourneesAbsence,
  pfDateNaissance,
  pfLieuNaissance,
  pfDiplome,
  pfEtablissementVS,
  pfComplementaire,
  pfCommentaire,
  pfInsee,
  pfDateEchelon,
  pfNoteInspection,
  pfInspecteur,
  pfMatiere,
  pfSMS,
  pfJoursMatin,
  pfHeuresMatin,
  pfJoursApresMidi,
  pfHeuresApresMidi,
  pfDemiPension,
  pfQuotiteAnnuelleAncienne,
  pfQuotiteServiceAncienne,
  pfMaxServicesAncienne,
  pfComplementaireAncienne,
  pfNoteAncienne,
  pfMarqueProvisoire,
  pfFormeLue,
  pfProfesseurGEP,
  // Not a field but the count, 55 here, so it has to stay last. It is also the length of
  // ChampsDesProfesseurs. The underlying type is one byte, which is why a list of fields such as
  // pfoCreation can be an array of std::uint8_t.
  pfNombreChamps
};

// Entry i describes the field whose pf position is i: pfCivilite is 7 and NumeroCivilite is the
// eighth entry. The number after offsetof is the network position, or SansReseau for a field that
// has none. A text takes its length plus one byte: Nom at 4 with length 30 ends where Prenom
// starts, 4 + 31 = 35. Network positions need not rise with the entries: NumeroStatut is at 240,
// between 172 and 183. An entry too many fails to compile, but a missing one leaves an empty entry
// at the end without any error.
inline constexpr std::array<TChampGenre, pfNombreChamps> ChampsDesProfesseurs{
    ChampEntier("Ident", offsetof(TypeProfesseur, Ident), 0),
    ChampTexte("Nom", offsetof(TypeProfesseur, Nom), 4, 30),
    ChampTexte("Prenom", offsetof(TypeProfesseur, Prenom), 35, 16),
    ChampTexte("AbreviationNom", offsetof(TypeProfesseur, AbreviationNom), 52, 5),
    ChampTexte("Infos", offsetof(TypeProfesseur, Infos), 58, 40),
    ChampTexte("EMail", offsetof(TypeProfesseur, EMail), 99, 60),
    ChampEntier("NombreDOccurences", offsetof(TypeProfesseur, NombreDOccurences), 160),
    ChampReference("NumeroCivilite", offsetof(TypeProfesseur, Civilite), 164, "CIVILITE", "Civilite inexistante", 11),
    ChampReference("NumeroDiscipline", offsetof(TypeProfesseur, Discipline), 168, "DISCIPLINE", "Discipline inexistante", 11),
    ChampTexte("NumeroIndividu", offsetof(TypeProfesseur, NumeroIndividu), 172, 10),
    ChampReference("NumeroStatut", offsetof(TypeProfesseur, Statut), 240, "STATUT", "Statut Inexistant", 11),
    ChampBooleen("TravailEnDemiJournee", offsetof(TypeProfesseur, TravailEnDemiJournee), 183),
    ChampDureeStockee("QuotiteAnnuelle", offsetof(TypeProfesseur, QuotiteAnnuelle), 184),
    ChampDureeStockee("QuotiteService", offsetof(TypeProfesseur, QuotiteService), 192),
    ChampEntier("MaxHeuresParJour", offsetof(TypeProfesseur, MaxHeuresParJour), 200),
    ChampEntier("MaxHeuresMatin", offsetof(TypeProfesseur, MaxHeuresMatin), 204),
    ChampEntier("MaxHeuresApresMidi", offsetof(TypeProfesseur, MaxHeuresApresMidi), 208),
    ChampDureeStockee("MaxHeuresServices", offsetof(TypeProfesseur, MaxHeuresServices), 216),
    ChampEntier("MaxMatinsTravailles", offsetof(TypeProfesseur, MaxMatinsTravailles), 224),
    ChampEntier("MaxApresMidisTravailles", offsetof(TypeProfesseur, MaxApresMidisTravailles), 228),
    ChampEntier("JoursLibresGarantis", offsetof(TypeProfesseur, JoursLibresGarantis), 232),
    ChampEntier("DemiJoursLibresGarantis", offsetof(TypeProfesseur, DemiJoursLibresGarantis), 236),
    ChampReel("OccupationPonderee", offsetof(TypeProfesseur, OccupationPonderee), SansReseau),
    ChampReel("AHE", offsetof(TypeProfesseur, AHE), SansReseau),
    ChampReel("Decharge", offsetof(TypeProfesseur, Decharge), SansReseau),
    ChampReel("DureeRestante", offsetof(TypeProfesseur, DureeRestante), SansReseau),
    ChampEntier("EstExtrait", offsetof(TypeProfesseur, EstExtrait), SansReseau, 1),
    ChampBooleen("RemplacantPotentiel", offsetof(TypeProfesseur, RemplacantPotentiel), 244),
    ChampEntier("NombreHeuresP1", offsetof(TypeProfesseur, NombreHeuresP1), 248),
    ChampEntier("DemiJourneesAbsence", offsetof(TypeProfesseur, DemiJourneesAbsence), SansReseau),
    ChampDateHeure("DateNaissance", offsetof(TypeProfesseur, DateNaissance), 256),
    ChampTexte("LieuNaissance", offsetof(TypeProfesseur, LieuNaissance), 264, 30),
    ChampTexte("Diplome", offsetof(TypeProfesseur, Diplome), 295, 60),
    ChampReference("NumeroEtablissementVS", offsetof(TypeProfesseur, EtablissementVS), 356, "ETABLISSEMENTVS",
                   "Etablissement VS Inexistant", 11),
    ChampDureeStockee("DureeComplementaireService", offsetof(TypeProfesseur, DureeComplementaireService), 360),
    ChampTexte("Commentaire", offsetof(TypeProfesseur, Commentaire), 368, 255),
    ChampTexte("NumeroInsee", offsetof(TypeProfesseur, NumeroInsee), 624, 13),
    ChampDateHeure("DateEntreeEchelon", offsetof(TypeProfesseur, DateEntreeEchelon), 640),
    ChampReel("NoteInspection", offsetof(TypeProfesseur, NoteInspection), 648),
    ChampTexte("NomInspecteur", offsetof(TypeProfesseur, NomInspecteur), 656, 60),
    ChampReference("NumeroMatierePref", offsetof(TypeProfesseur, MatierePref), 720, "MATIERE", "Matiere inexistante", 11),
    ChampBooleen("AccepteSMS", offsetof(TypeProfesseur, AccepteSMS), 724),
    ChampEntier("JoursEcourtesMatin", offsetof(TypeProfesseur, JoursEcourtesMatin), 728),
    ChampEntier("HeuresEcourteesMatin", offsetof(TypeProfesseur, HeuresEcourteesMatin), 732),
    ChampEntier("JoursEcourtesApresMidi", offsetof(TypeProfesseur, JoursEcourtesApresMidi), 736),
    ChampEntier("HeuresEcourteesApresMidi", offsetof(TypeProfesseur, HeuresEcourteesApresMidi), 740),
    ChampEntier("JoursConcernesDemiPension", offsetof(TypeProfesseur, JoursConcernesDemiPension), 744, 1),
    ChampEntier("QuotiteAnnuelleAncienne", offsetof(TypeProfesseur, QuotiteAnnuelleAncienne), SansReseau),
    ChampEntier("QuotiteServiceAncienne", offsetof(TypeProfesseur, QuotiteServiceAncienne), SansReseau),
    ChampEntier("MaxHeuresServicesAncienne", offsetof(TypeProfesseur, MaxHeuresServicesAncienne), SansReseau),
    ChampEntier("DureeComplementaireServiceAncienne", offsetof(TypeProfesseur, ComplementaireAncienne), SansReseau),
    ChampEntier("NoteInspectionAncienne", offsetof(TypeProfesseur, NoteAncienne), SansReseau),
    ChampEntier("MarqueProvisoire", offsetof(TypeProfesseur, MarqueProvisoire), SansReseau, 1),
    ChampEntier("FormeLue", offsetof(TypeProfesseur, FormeLue), SansReseau),
    ChampEntier("IdentProfesseurGEP", offsetof(TypeProfesseur, IdentProfesseurGEP), SansReseau),
};

// Must equal the number of rows in the definition, where a macro for a field with a table order
// counts as two. A larger value compiles and leaves empty rows at the end, while a smaller one is
// a compile error. Adding one more field with both its unit and table orders therefore means 82.
inline constexpr std::size_t NombreOrdresProfesseur = 80;
// The definition has to see this declaration first: a const array at namespace scope has internal
// linkage by default, and the extern here is what lets the other files link to it.
extern const TClasseOrdreGenre OrdresDesProfesseurs[NombreOrdresProfesseur];

// The texts of a date (the short date format, empty for 0), of a mark (two decimals) and of
// the shortened days of a record ("*" or "<days>>=<time>", "-", "*" or "<days><=<time>", the
// times of the grid through the class services).
std::string TexteDateProfesseur(double v);
std::string TexteNoteProfesseur(double v);
std::string TexteJoursEcourtesProfesseur(TNetBase* base, const TypeProfesseur& p);

// After a teacher was read from the base file; the merge of one teacher of another base.
TResultat* ApresLectureProfesseur(TNetGenre* table, std::uint32_t numero);
TResultat* FusionnerProfesseur(TNetGenre* table, void* source, TNetParametresFusion* parametres);

}  // namespace brevanor
