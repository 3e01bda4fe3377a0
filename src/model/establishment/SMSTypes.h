#pragma once
// SMS types ("SMSTYPE", module 146): a reusable SMS text for one kind of recipient (0 teacher,
// 1 guardian, 2 student), with a label unique within its recipient kind and category whatever
// its case, the text with its mail-merge tags and a default flag that the orders keep as given.
// Every type this system creates has category 2. An empty table gets one example type for the
// teachers. No type is protected; deleting a type leaves its sent SMS without type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleSMSType = 20;
inline constexpr std::uint32_t LongueurTexteSMSType = 160;
// The recipient kinds of SMS types and sent SMS.
enum : std::uint8_t { DestinataireSMSProfesseur = 0, DestinataireSMSResponsable = 1, DestinataireSMSEleve = 2 };
// The one category this system gives its SMS types.
inline constexpr std::uint8_t CategorieSMSTypeDivers = 2;

struct TypeSMSType {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreDestinataire = 0;
  std::uint8_t Categorie = 0;
  TTexteCourt<LongueurLibelleSMSType> Libelle;
  TTexteCourt<LongueurTexteSMSType> Texte;
  std::uint8_t EstDefaut = 0;
};

inline constexpr std::uint32_t ModuleSMSType = 146;
inline constexpr std::uint32_t TailleReseauSMSType = 192;
extern const TGenreTable GenreSMSType;
void InitialiserSMSTypes();

TNetGenre* TableSMSType(TNetBase* base);
// The name of a recipient kind in dumps and lists ("Professeur", "Responsable", "Eleve");
// empty for another value.
std::string NomGenreDestinataireSMS(std::uint32_t genre);
bool ExisteSMSType(TNetBase* base, std::uint32_t numero);
// The fields of SMS type N; those of an empty record when it is missing.
TypeSMSType LireSMSType(TNetBase* base, std::uint32_t numero);
std::string LibelleSMSType(TNetBase* base, std::uint32_t numero);
std::uint32_t NombreSMSTypes(TNetBase* base);
// The types of that recipient kind and category, in record order.
std::vector<std::uint32_t> SMSTypesDuGenreEtCategorie(TNetBase* base, std::uint8_t genre, std::uint8_t categorie);
// The table positioned on the type of that key (label cut to 20, case ignored); true when found.
bool ChercherSMSType(TNetBase* base, std::uint8_t genre, std::uint8_t categorie, std::string_view libelle);

// The procedures (true on success, the error in resultat).
bool CreerSMSTypesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
// The category given is carried by the order and not kept: the type gets category 2.
bool CreerSMSType(TNetBase* base, std::uint8_t genre, std::uint8_t categorie, std::string_view libelle,
                  TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSMSType(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                      std::uint8_t mode = 0);
bool ModifierLibelleSMSType(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                            TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierTexteSMSType(TNetBase* base, std::uint32_t numero, std::string_view texte, TResultatParCode** resultat,
                          std::uint8_t mode = 0);
bool ModifierEstDefautSMSType(TNetBase* base, std::uint32_t numero, bool defaut, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool ModifierEstDefautTableauSMSType(TNetBase* base, const std::vector<std::uint32_t>& numeros, bool defaut,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
