#pragma once
// GEP modalities ("MODALITEGEP", module 55): the modalities of the administration's GEP data, a
// code of at most 2 characters (unique, case ignored), a co-teaching flag and a processed flag.
// Bases before 11.0.1 hold no co-teaching flag (read as false). Deleting a GEP modality clears
// it from the modalities and deletes its GEP services.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleModaliteGEP = 55;
inline constexpr std::uint32_t TailleReseauModaliteGEP = 12;
inline constexpr std::uint32_t LargeurCodeModaliteGEP = 2;

struct TypeModaliteGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurCodeModaliteGEP> Code;
  std::uint8_t Traite = 0;
  std::uint8_t CoEns = 0;
};

extern const TGenreTable GenreModaliteGEP;
void InitialiserModalitesGEP();

class TModaliteGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static bool Existe(TNetBase* base, std::uint32_t modalite);
  static bool LireArticle(TNetBase* base, std::uint32_t modalite, TypeModaliteGEP& article);
  // The GEP modality of that code (cut to 2, case ignored); 0 when none.
  static std::uint32_t NumeroDeCode(TNetBase* base, std::string_view code);
  static std::string GetCode(TNetBase* base, std::uint32_t modalite);
  static bool GetTraite(TNetBase* base, std::uint32_t modalite);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t modalite);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Searches leaving the GEP modality found current.
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParCode(TNetBase* base, std::string_view code);
  static std::string GetCodeCourante(TNetBase* base);
  static std::string Decrire(TNetBase* base, std::uint32_t modalite, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
  static std::string DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                     std::int32_t retrait = 0);

  // A creation from the model; the new record current.
  static bool CreerSurModele(TNetBase* base, const TypeModaliteGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::string_view code, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t modalite, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
  static bool ModifierCoEns(TNetBase* base, std::uint32_t modalite, bool coEns, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
  static bool ModifierCoEnsCourante(TNetBase* base, bool coEns, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
};

}  // namespace brevanor
