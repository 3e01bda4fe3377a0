#pragma once
// Establishments ("ETABLISSEMENT", module 32): the schools whose timetable the base holds. The
// main establishment has rank 0 (index 3 on the rank); a second school has rank 1. Two
// establishments never share a national number, case ignored (index 4, unique: at most one
// has none). Three older layouts are read (720, 728 and 984 bytes); the kind of
// establishment is a reference to "GENREETABLISSEMENT"; a merge of another base pairs the
// establishments of both by their national numbers.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleEtablissement = 32;
inline constexpr std::uint32_t TailleReseauEtablissement = 1000;
inline constexpr std::uint32_t LongueurNumeroRNE = 8;

// How the base was built (OrigineConstruction).
enum : std::uint8_t {
  OrigineNouvelleBase = 0,
  OrigineGEP = 1,
  OrigineSTSWEB = 2,
  OrigineAutre = 3,
};
// The name of the administrative source of a base built that way: the administration tool
// ("PROECO" when its PROSEC reading is on, else "GEP"), "<tool> / STS" for a new base, "STS"
// for a base built from STSWEB; empty for another origin.
[[nodiscard]] std::string NomSourceAdministrative(std::uint8_t origine, bool lectureProsec);
// The establishment-merge flags of a merge's options (TOptionsFusion::DrapeauxEtablissements).
inline constexpr std::uint8_t FusionEtablissementNumeroChoisi = 0x10;
inline constexpr std::uint8_t FusionEtablissementNumeroSource = 0x20;
inline constexpr std::uint8_t FusionEtablissementNumeroDestination = 0x40;

struct TypeEtablissement {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<255> Nom;
  std::int32_t RangEtablissement = 0;  // 0 the main establishment, 1 a second one
  TTexteCourt<255> Adresse;
  std::uint32_t GenreEtablissement = 0;  // 0: none
  TTexteCourt<LongueurNumeroRNE> NumeroRNE;
  TTexteCourt<5> CP;
  TTexteCourt<30> Ville;
  TTexteCourt<30> Academie;
  TTexteCourt<40> Departement;
  TTexteCourt<20> TelSecretariat;
  TTexteCourt<20> TelScolarite;
  TTexteCourt<20> Fax;
  double DateFichiersGEP = 0;  // 0: none
  TTexteCourt<LongueurNumeroRNE> NumeroRNESTS;
  std::int32_t AnneeScolaireSTS = 0;
  std::uint8_t Statut = 0;  // 0 public, 1 private
  std::uint8_t Sensible = 0;
  std::uint8_t OrigineConstruction = OrigineNouvelleBase;
  // The path of the automatic export to the grade book: only stored and dumped here.
  TTexteCourt<255> CheminExportMorVane;
};

extern const TGenreTable GenreEtablissement;
// Registers the kind (module start).
void InitialiserEtablissements();

// What the establishments ask of the application: the refresh of the names under which the
// administration's sources are shown (after a table of base 0 is read, or of another base
// while a base is converted), and the conversion flag of the merge windows.
struct TServicesEtablissements {
  std::function<void()> ActualiserNomsSourcesAdministratives;
  bool ConversionBaseEnCours = false;
};
TServicesEtablissements& ServicesEtablissements(TContexteApplication& contexte);

// The kinds of establishment ("GENREETABLISSEMENT", model/establishment/GenresEtablissement.h), read
// through their table when a base has it.
std::string LibelleGenreEtablissement(TNetBase* base, std::uint32_t genre);
bool ExisteGenreEtablissement(TNetBase* base, std::uint32_t genre);
std::string DecrireArticleGenreEtablissement(TNetBase* base, std::uint32_t genre, std::uint64_t champs,
                                             std::int32_t retrait, bool avecIdents);

// Accessors of a base's establishments. Those taking a number or searching keep the table's
// position, but the Chercher ones and AllerA, which leave the record found current; the
// Courant ones read the current record. A missing establishment reads as 0, false or empty.
class TEtablissement {
 public:
  static TNetGenre* Table(TNetBase* base);
  static TypeEtablissement Initialiser() { return {}; }
  static bool Lire(TNetBase* base, std::uint32_t etablissement, TypeEtablissement& article);
  static bool ChercherPrincipal(TNetBase* base);
  static std::uint32_t NumeroPrincipal(TNetBase* base);
  // The read pass of a kind whose older layouts had no establishment: the current record, read
  // in one of them (its 4-byte read-layout mark at `decalageForme` not 0), goes to the main
  // establishment (its 4-byte field at `decalageEtablissement`), the mark cleared. Nil always.
  static TResultat* VersPrincipalApresLecture(TNetGenre* table, std::uint32_t numero, std::size_t decalageForme,
                                              std::size_t decalageEtablissement);
  static bool ChercherParRang(TNetBase* base, std::int32_t rang);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  // The number cut to 8 characters, case ignored.
  static bool ChercherParNumeroRNE(TNetBase* base, std::string_view numero);
  static std::uint32_t NumeroDeNumeroRNE(TNetBase* base, std::string_view numero);
  static bool AllerA(TNetBase* base, std::uint32_t etablissement);
  static bool Existe(TNetBase* base, std::uint32_t etablissement);
  static std::uint32_t NombreArticles(TNetBase* base);
  static bool PlusieursEtablissements(TNetBase* base);
  static std::uint32_t NumeroCourant(TNetBase* base);
  static bool EstPrincipalCourant(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t etablissement);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The kind of establishment with an empty label; 0 when none.
  static std::uint32_t NumeroGenreVide(TNetBase* base);
  static std::uint8_t GetOrigineConstruction(TNetBase* base);
  static std::uint8_t GetStatutPrincipal(TNetBase* base);
  static std::uint8_t GetStatut(TNetBase* base, std::uint32_t etablissement);
  static bool GetSensible(TNetBase* base, std::uint32_t etablissement);
  static bool PrincipalSansNumeroRNE(TNetBase* base);
  // Some establishment has that number (cut to 8), both in upper case.
  static bool NumeroRNEExiste(TNetBase* base, std::string_view numero);
  static std::uint32_t NombreAvecNumeroRNE(TNetBase* base);
  // The establishments that hold data read from the administration files (a date of GEP files).
  static std::uint32_t NombreAvecDonneesAdministration(TNetBase* base);
  static bool AuMoinsUnEtablissementGEP(TNetBase* base);
  static bool UnSeulEtablissementGEP(TNetBase* base);
  static std::string GetNom(TNetBase* base, std::uint32_t etablissement);
  static std::string GetNomCourant(TNetBase* base);
  static std::string GetAdresseCourant(TNetBase* base);
  static std::string GetGenre(TNetBase* base, std::uint32_t etablissement);
  static std::string GetGenreCourant(TNetBase* base);
  static std::string GetNumeroRNE(TNetBase* base, std::uint32_t etablissement);
  static std::string GetNumeroRNECourant(TNetBase* base);
  static std::string GetCPCourant(TNetBase* base);
  static std::string GetVille(TNetBase* base, std::uint32_t etablissement);
  static std::string GetVilleCourant(TNetBase* base);
  static std::string GetAcademie(TNetBase* base, std::uint32_t etablissement);
  static std::string GetAcademieCourant(TNetBase* base);
  static std::string GetTelSecretariatCourant(TNetBase* base);
  // The GEP files' date in the layout given (the model's names); empty when there is none.
  static std::string GetDateFichiersGEP(TNetBase* base, std::uint32_t etablissement, const std::string& format);
  static std::string GetDateFichiersGEPCourant(TNetBase* base, const std::string& format);
  static std::string GetCheminExportMorVane(TNetBase* base, std::uint32_t etablissement);
  static std::string GetCheminExportMorVaneCourant(TNetBase* base);
  // "kind name - national number", "kind name".
  static std::string GetLibelleCompletCourant(TNetBase* base);
  static std::string GetLibelle(TNetBase* base, std::uint32_t etablissement);
  static std::string GetLibelleCourant(TNetBase* base);
  // Walks: each establishment of the index (of a kind, index 0 order) made current in turn, a
  // true answer stops the walk (the answer); the position is given back.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDeGenre(TNetBase* base, std::uint32_t genre, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDeGenreCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> EtablissementsDeGenre(TNetBase* base, std::uint32_t genre);
  // The text dump (items 0 number, 1 position, 2 ident, 3 name ... 21 export path); with the
  // detail, the kind of item 6 named below (width + 2).
  static std::string Decrire(TNetBase* base, std::uint32_t etablissement, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, bool avecIdents = false,
                             bool avecDetail = false);
  static std::string DecrireCourant(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0, bool avecIdents = false, bool avecDetail = false);

  // Whether the establishments of two bases can be merged (S the source's, D the
  // destination's): nil when they can, the flags set as the pairing needs; otherwise the
  // refusal "AnalyseFaisabiliteFusionEtablissements : Pas faisable", its reason in message when
  // given, else shown to the user.
  [[nodiscard]] static TResultat* AnalyseFaisabiliteFusion(TNetGenre* source, TNetGenre* destination,
                                                            std::uint8_t& drapeaux, std::string* message);

  // Procedures: the order built and run, true on success, an error handed out in resultat.
  // The creation makes the new establishment current; the others act on the establishment given.
  static bool CreerParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool CreerSurModele(TNetBase* base, const TypeEtablissement& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool ModifierSurModele(TNetBase* base, std::uint32_t etablissement, const TypeEtablissement& modele,
                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierRang(TNetBase* base, std::uint32_t etablissement, std::int32_t rang,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierNumeroRNE(TNetBase* base, std::uint32_t etablissement, std::string_view numero,
                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The main establishment (rank 0) goes only when forced (38).
  static bool Supprimer(TNetBase* base, std::uint32_t etablissement, bool forcerSiParDefaut,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
