#pragma once
// The rooms of a base ("SALLE", module 136): a resource of genre 4. A room takes
// NombreDOccurences courses at once (1 a plain room, above 1 a room group whose members the
// room relations list), has a capacity (0: not given), a site, an optional GEP room and
// remarks. The room with an empty name is the no-room article: every base has one, its
// fields are protected (8) but its GEP room, and it is deleted only when forced (38). An
// older base (before version 12) holds no remarks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TContexteApplication;
class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleSalle = 136;
inline constexpr std::uint32_t TailleReseauSalle = 80;
inline constexpr std::uint32_t LongueurNomSalle = 15;
inline constexpr std::uint32_t LongueurInfosSalle = 40;
inline constexpr std::uint32_t NombreDOccurencesMaxSalle = 100;

struct TypeSalle {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomSalle> Nom;
  std::uint32_t NombreDOccurences = 1;  // 1 a plain room, above 1 a room group
  std::uint32_t Capacite = 0;           // 0: not given
  std::uint32_t Site = 0;
  std::uint32_t SalleGEP = 0;  // 0: none
  std::uint8_t EstExtraite = 0;  // the room list's working extraction; memory only
  TTexteCourt<LongueurInfosSalle> Infos;
};
static_assert(offsetof(TypeSalle, NombreDOccurences) == 24);

extern const TGenreTable GenreTableSalle;  // "SALLE"

// What a room is (GetGenreSalle), as bits: 1 plain room, 2 room group, 4 member of a group,
// 8 member of a nested group.
enum : std::uint8_t {
  GS_Inexistante = 0,
  GS_Simple = 1,
  GS_SimpleDansGroupe = 5,
  GS_SimpleDansGroupeImbrique = 13,
  GS_Groupe = 2,
  GS_GroupeImbrique = 6,
};

// The usage bits of a room (TAccesSalles::Utilisations).
enum : std::uint32_t {
  US_Vide = 1,              // the no-room article (always reported)
  US_Disponibilites = 2,    // availability records of the room
  US_Cours = 8,             // normal teaching courses
  US_Conseils = 0x10,       // class-council courses
  US_Groupes = 0x20,        // a plain room in a group; a group with members
  US_Rencontres = 0x80,     // meeting rooms of sessions
  US_Violations = 0x100,    // constraint-violation records
  US_Priorites = 0x200,     // a group with resource priorities
  US_Modifications = 0x400, // resource modifications
  US_Publications = 0x800,  // publications
};

// What the room kinds read of subsystems not built yet (the meetings, the constraint
// violations and the yearly occupancy of the engine): one interface per base number in the
// context. The room kind installs one for each base that declares it, read from the tables of
// those kinds when the base has them (none: nothing names a room) and counting no course; a
// service a caller installed is never replaced.
struct IServicesSalles {
  virtual ~IServicesSalles() = default;
  // The session-teacher-room relations of the meetings that give the room.
  virtual std::vector<std::uint32_t> RelationsSessionRencontreDeSalle(std::uint32_t salle) = 0;
  // Gives the relation that room, in the mode (1: nothing written); its failure, nil on success.
  [[nodiscard]] virtual TResultat* ModifierSalleRelationSessionRencontre(std::uint32_t relation, std::uint32_t salle,
                                                                         std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerRelationsSessionRencontre(const std::vector<std::uint32_t>& relations,
                                                                      std::uint8_t mode) = 0;
  // The teachers of the relations that give the room for the meeting session.
  virtual std::vector<std::uint32_t> ProfesseursEnSession(std::uint32_t salle, std::uint32_t session) = 0;
  // Whether the room has constraint-violation records; their deletion (mode 0).
  virtual bool ViolationsDeSalle(std::uint32_t salle) = 0;
  [[nodiscard]] virtual TResultat* SupprimerViolationsDeSalle(std::uint32_t salle) = 0;
  // The yearly occupancy of a room over weeks: the highest count of its courses at one place
  // of the grid; the count at a week and a place; whether that place of that week carries
  // mark 29 or 30.
  virtual std::uint32_t PicOccupation(std::uint32_t salle, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual std::uint32_t CompteOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) = 0;
  virtual bool MarqueOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) = 0;
};
IServicesSalles* ServicesSalles(TContexteApplication& contexte, std::int32_t numeroBase);
IServicesSalles* ServicesSallesDe(TNetBase* base);
// Installs (not owned; nil: the room kind's own again when the base declares it).
void InstallerServicesSalles(TContexteApplication& contexte, std::int32_t numeroBase, IServicesSalles* services);
// The room kind's own services for a base that declares it (from its declaration).
void DeclarerServicesSallesDeBase(TNetBase* base);
// The shared flag of the walks through room groups: while raised, the yearly occupancy treats
// every resource as one that takes several courses at once.
bool OccupationPartageeSalles(TNetBase* base);
// Sets that flag for the base, the former value handed out when asked.
void LeverOccupationPartageeSalles(TNetBase* base, bool valeur, bool* ancienne = nullptr);

// The room accessors of a base. Reads by number keep the table's position; a missing room
// reads as 0, false or an empty text.
class TAccesSalles {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Defaults of a new record: NombreDOccurences 1, the default site, no GEP room.
  static TypeSalle InitialiserArticle(TNetBase* base);
  static std::uint32_t SiteParDefaut(TNetBase* base);
  static constexpr std::uint32_t SalleGEPParDefaut() { return 0; }
  static std::uint32_t NumeroVide(TNetBase* base);
  static bool EstVideCourante(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t salle);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Searches that make the room found current (the name cut to 15 characters, case ignored).
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParNom(TNetBase* base, std::string_view nom);
  static bool ChercherVide(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t salle);
  static bool LireArticle(TNetBase* base, std::uint32_t salle, TypeSalle& sortie);
  static std::uint32_t Courante(TNetBase* base);
  static std::string GetNom(TNetBase* base, std::uint32_t salle);
  static std::uint32_t GetNombreDOccurences(TNetBase* base, std::uint32_t salle);
  // NombreDOccurences above 1; the count handed out when asked.
  static bool AccueillePlusieursCours(TNetBase* base, std::uint32_t salle, std::uint32_t* nombre = nullptr);
  static bool EstSimple(TNetBase* base, std::uint32_t salle);
  static bool EstGroupe(TNetBase* base, std::uint32_t salle);
  static std::uint8_t GetGenreSalle(TNetBase* base, std::uint32_t salle);
  static std::uint32_t GetSite(TNetBase* base, std::uint32_t salle);
  static std::uint32_t GetCapacite(TNetBase* base, std::uint32_t salle);
  // The room's EstExtraite; else, when suivreGroupes or when it is a group, its outermost group's.
  static bool EstExtraite(TNetBase* base, std::uint32_t salle, bool suivreGroupes);
  static std::string GetNombreDOccurencesTexte(TNetBase* base, std::uint32_t salle);
  static std::string GetCapaciteTexte(TNetBase* base, std::uint32_t salle);  // "-" for 0
  static std::string GetNomSite(TNetBase* base, std::uint32_t salle);
  static std::string GetInfos(TNetBase* base, std::uint32_t salle);
  // The name of the group that directly holds the room; empty when none. In parentheses when
  // asked (" (name)" with the leading space, "(name)" without).
  static std::string GetNomGroupe(TNetBase* base, std::uint32_t salle, bool parentheses, bool espace);
  static std::uint32_t Nombre(TNetBase* base);
  // Visits over a snapshot along the index (1 ident, 2 position, 3 name, 4 extraction): every
  // room, the rooms of a site, of a GEP room, the room groups; true when the visitor stopped.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueSalleDeSite(TNetBase* base, std::uint32_t site, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueSalleDeSalleGEP(TNetBase* base, std::uint32_t salleGEP,
                                        const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueGroupe(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> SallesDeSite(TNetBase* base, std::uint32_t site);
  static std::vector<std::uint32_t> SallesDeSalleGEP(TNetBase* base, std::uint32_t salleGEP);
  // The rooms but the no-room article that are in no group or are groups themselves.
  static std::uint32_t NombreSallesDePremierNiveau(TNetBase* base);
  static std::uint32_t NombreSallesExtraites(TNetBase* base, bool suivreGroupes);
  // Adds the room's capacity to the total; a capacity of 0 sets the largest signed 32-bit
  // value and answers false (the walk stops).
  static bool CapaciteTotale(TNetBase* base, std::uint32_t salle, std::uint32_t& total);
  static std::vector<std::uint32_t> ProfesseursEnSession(TNetBase* base, std::uint32_t salle, std::uint32_t session);
  // The names joined by the separator, in array order.
  static std::string NomsSalles(TNetBase* base, const std::vector<std::uint32_t>& salles, std::string_view separateur);
  // The usage bits asked (US_*), kept as the base's last usage state of the rooms.
  static std::uint32_t Utilisations(TNetBase* base, std::uint32_t salle, std::uint32_t masque);
  static std::uint32_t DerniereUtilisation(TNetBase* base);
  // Whether the room may take N courses at once: 0 or 1, 3, 4, 5 accepted (5: a group becomes
  // a plain room, 1: a plain room becomes a group), else refused; the bound and the text of
  // a refusal handed out.
  static std::uint32_t VerifierNombreDOccurences(TNetBase* base, std::uint32_t salle, std::uint32_t valeur,
                                                 std::uint32_t& borne, std::string& texte);
  // Whether the room may have that capacity: 1 accepted, 2 an enclosing group has more seats,
  // 3 a member has fewer (the capacity in cause handed out), 0 a missing room. Pending
  // capacities of rooms (not yet written) are read from the map; an accepted one is noted there.
  static std::uint32_t VerifierCapacite(TNetBase* base, std::uint32_t salle, std::uint32_t valeur,
                                        std::uint32_t& capacite, std::map<std::uint32_t, std::uint32_t>* enAttente = nullptr);
  // The text dump: "Salle" right-aligned in retrait, the items of the mask (bits 0 to 9); with
  // details the site and GEP room below (their name). A missing room: "Salle N°%d inconnu".
  static std::string DecrireArticle(TNetBase* base, std::uint32_t salle, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0, bool details = false,
                                    bool parIdent = false);
};

// The room procedures: each builds one room order with the mode given, runs it, hands an error
// into resultat and answers whether it succeeded; a creation then makes the new room current.
// A unit order acts on the table's current room; a Tableau form on the numbers given.
bool CreerSalleSurModele(TNetBase* base, const TypeSalle& modele, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerSalle(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerSallesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSalle(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerTableauDeSalles(TNetBase* base, TArrayOfNumero* salles, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool SupprimerToutesLesSalles(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNomSalle(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNombreDOccurencesSalle(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat,
                                    std::uint8_t mode = 0);
bool ModifierNombreDOccurencesTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::uint32_t valeur,
                                            TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCapaciteSalle(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCapaciteTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::uint32_t valeur,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierSiteSalle(TNetBase* base, std::uint32_t site, TResultatParCode** resultat, std::uint8_t mode = 0);
// On room N (the table's position kept): a missing room gives (136, 3, N).
bool ModifierSiteSalleNumero(TNetBase* base, std::uint32_t salle, std::uint32_t site, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool ModifierSalleGEPSalle(TNetBase* base, std::uint32_t salleGEP, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierInfosSalle(TNetBase* base, std::string_view infos, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierInfosTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::string_view infos,
                                TResultatParCode** resultat, std::uint8_t mode = 0);

// The room kind as the room reads of the class services (genre 4), in front of the services
// installed before; answers the services now installed.
struct IRessourcesClasses;
IRessourcesClasses* InstallerSallesDuGenre(TNetBase* base);

// The destination number of a room of the merged base; false when the merge noted none.
bool TraduireSalleFusion(TNetParametresFusion* parametres, std::uint32_t& salle);

void InitialiserSalles();

}  // namespace brevanor
