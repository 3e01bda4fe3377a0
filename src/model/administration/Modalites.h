#pragma once
// Course modalities ("MODALITE", module 53): a code of at most 2 characters (unique, case
// ignored) and a label, each modality possibly matched to a GEP modality (0: none). A new base
// has the empty modality and the default one, whose code is the translation of
// "WinCoursModaliteCG": the default one's code cannot change (8) and it is deleted only when
// forced (38). Deleting a modality gives its normal teaching courses and forecast services the
// default modality. The transfer of the GEP modalities and the matching of both lists by code
// are orders of their own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleModalite = 53;
inline constexpr std::uint32_t TailleReseauModalite = 28;

struct TypeModalite {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ModaliteGEP = 0;  // 0: none
  TTexteCourt<2> Code;
  TTexteCourt<15> Libelle;
};

// The uses of a modality asked (UtilisationModalite).
inline constexpr std::uint32_t UM_ParDefaut = 1, UM_Cours = 2, UM_ServicesPrevisionnels = 4, UM_ServicesClassePrev = 8;

extern const TGenreTable GenreModalite;
void InitialiserModalites();
// The Traiter of the transfer of the GEP modalities into the modalities (an order of the GEP
// modalities' table).
[[nodiscard]] TResultat* TraiterTransfertModalitesGEP(TOrdreDBReseauModal* ordre);

class TModalite {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t modalite);
  static bool LireArticle(TNetBase* base, std::uint32_t modalite, TypeModalite& article);
  static std::uint32_t Nombre(TNetBase* base);
  // The modality of that code (cut to 2, case ignored); 0 when none.
  static std::uint32_t NumeroDeCode(TNetBase* base, std::string_view code);
  // The default modality's code and number (0 when none).
  static std::string CodeParDefaut();
  static std::uint32_t NumeroParDefaut(TNetBase* base);
  static std::uint32_t GetModaliteGEP(TNetBase* base, std::uint32_t modalite);
  // The uses asked (UM_...) that hold for the modality, kept as the base's last state.
  static std::uint32_t Utilisation(TNetBase* base, std::uint32_t modalite, std::uint32_t demandees);
  // The co-teaching flag of the modality's GEP modality; false when there is none.
  static bool CoEnsDeModalite(TNetBase* base, std::uint32_t modalite);
  static std::vector<std::uint32_t> ModalitesDeModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t modalite);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::string GetCode(TNetBase* base, std::uint32_t modalite);
  static std::string GetLibelle(TNetBase* base, std::uint32_t modalite);
  // Searches leaving the modality found current: by ident, by code (index 3),
  // the first of a GEP modality (index 4), the default modality.
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParCode(TNetBase* base, std::string_view code);
  static bool ChercherParModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP);
  static bool ChercherParDefaut(TNetBase* base);
  // The same of the table's current modality.
  static bool EstParDefautCourante(TNetBase* base);
  static std::string GetCodeCourante(TNetBase* base);
  static std::string GetLibelleCourante(TNetBase* base);
  static std::uint32_t UtilisationCourante(TNetBase* base, std::uint32_t demandees);
  // The GEP modality's modalities (index 4), each made current (the visitor may
  // delete it); a true answer stops the walk and is returned; position kept.
  static bool ParcourirDeModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP,
                                     const std::function<bool(std::uint32_t)>& visiteur);
  static std::string Decrire(TNetBase* base, std::uint32_t modalite, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
  static std::string DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                     std::int32_t retrait = 0);

  static bool CreerParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A creation from the model; the new record current.
  static bool CreerSurModele(TNetBase* base, const TypeModalite& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t modaliteGEP, std::string_view code, std::string_view libelle,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t modalite, bool forcerSiParDefaut,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierCode(TNetBase* base, std::uint32_t modalite, std::string_view code,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierLibelle(TNetBase* base, std::uint32_t modalite, std::string_view libelle,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierModaliteGEP(TNetBase* base, std::uint32_t modalite, std::uint32_t modaliteGEP,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The transfer of the GEP modalities (an order of their table) and the matching.
  static bool TransfererModalitesGEP(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool TraiterCorrespondances(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The same procedures on the current modality (none: 3 with 0).
  static bool SupprimerCourante(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
  static bool ModifierCodeCourante(TNetBase* base, std::string_view code, TResultatParCode** resultat = nullptr,
                                   std::uint8_t mode = 0);
  static bool ModifierLibelleCourante(TNetBase* base, std::string_view libelle, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
  static bool ModifierModaliteGEPCourante(TNetBase* base, std::uint32_t modaliteGEP,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
