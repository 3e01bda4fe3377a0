#pragma once
// The students of a base ("ELEVE", module 29): identity, birth, nationality, address and
// contacts, the schooling of the current (year kind 0) and of the next school year (kind 1),
// the link to the GEP mirror, the delegate mark and the private export identifier. The kind
// has no empty article: none is the number 0. Every read by number keeps the table's position.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleEleve = 29;
inline constexpr std::uint32_t TailleReseauEleve = 584;
inline constexpr std::uint32_t TailleReseauInfosScolarite = 64;
inline constexpr std::uint32_t DecalageInfosScolarite = 152;
inline constexpr std::uint32_t LongueurNomEleve = 25;
inline constexpr std::uint32_t LongueurNumeroNationalEleve = 16;
inline constexpr std::uint32_t LongueurNomClasseEleve = 16;
inline constexpr std::uint32_t LongueurNomDivisionGEPEleve = 16;
inline constexpr std::uint32_t LongueurEmailEleve = 60;
inline constexpr std::uint32_t LongueurTelephoneEleve = 20;
inline constexpr std::uint32_t LongueurAdresseEleve = 32;
inline constexpr std::uint32_t LongueurCodePostalEleve = 5;
inline constexpr std::uint32_t LongueurNumeroDansEtablissementEleve = 11;
// The year kinds, visited in this order: the current school year, then the next one.
inline constexpr std::uint8_t GenresAnnee[] = {0, 1};

// The schooling of one year kind.
struct TypeInfosScolarite {
  std::uint32_t MEF = 0;  // 0: none
  std::uint8_t Redoublant = 0;
  std::uint32_t Regime = 0;        // never 0 in a valid record
  std::uint32_t RegimeSortie = 0;  // never 0 in a valid record
  std::uint32_t StatutEleve = 0;   // 0: none
  double DateDebutScolarite = 0;   // 0: the school year's first day
  double DateFinScolarite = 0;     // 0: the school year's last day
  TTexteCourt<16> NomClasse;
};

struct TypeEleve {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<25> Nom;
  TTexteCourt<25> Prenom;
  TTexteCourt<25> Prenom2;
  TTexteCourt<25> Prenom3;
  TTexteCourt<16> NumeroNational;
  double Date = 0;  // birth; 0 unknown
  std::uint32_t VilleNaissance = 0;
  std::uint32_t PaysNat = 0;
  std::uint32_t PaysNaissance = 0;
  std::uint8_t Sexe = 0;  // 1: a girl
  TypeInfosScolarite InfosScolarite[2];
  TTexteCourt<16> NomDivisionGEP;  // empty, or the name of a GEP division
  std::uint32_t EleveGEP = 0;
  TTexteCourt<60> Email;
  TTexteCourt<20> Telephone;
  std::uint8_t AvecSMS = 0;
  TTexteCourt<32> Adresse1;
  TTexteCourt<32> Adresse2;
  TTexteCourt<32> Adresse3;
  TTexteCourt<32> Adresse4;
  TTexteCourt<5> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  std::uint32_t Provenance = 0;
  std::uint32_t MotifSortie = 0;
  TTexteCourt<11> NumeroDansEtablissement;
  double DateSortieEtablissement = 0;  // 0: still present
  std::uint8_t EstDelegue = 0;
  std::uint8_t AdhesionTransport = 0;
  std::uint8_t EstExtrait = 0;  // the working selection of the lists; memory only
  std::int32_t IdPrv = -1;
  std::uint32_t NumeroDefautEtablissement = 0;
  // The birth place ident of a record read from an older base, until it is handed to the
  // conversion of places into towns; memory only, 0 otherwise.
  std::uint32_t LieuNaissanceAncien = 0;
};

extern const TGenreTable GenreEleve;

// What the student kind reads of kinds not built yet (GEP divisions by name, the default
// regime articles, town and country texts): one interface per base number in the context.
// With none installed no GEP division is known (a division name is read as empty) and no
// default regime can be given (a regime that names nothing cannot be corrected).
struct IServicesEleves {
  virtual ~IServicesEleves() = default;
  // The GEP division of that name; 0 when none.
  virtual std::uint32_t DivisionGEPDeNom(std::string_view nom) = 0;
  // The regime article with an empty label, and the exit regime article with an empty code;
  // when creer, made first when missing. 0 when there is none (or it could not be made).
  virtual std::uint32_t RegimeSansLibelle(bool creer) = 0;
  virtual std::uint32_t RegimeSortieSansCode(bool creer) = 0;
  // Texts of the dump: a town's label, a country's name (empty when none).
  virtual std::string LibelleVille(std::uint32_t ville) { return {}; }
  virtual std::string NomPays(std::uint32_t pays) { return {}; }
  // The dump of a GEP division with its mask, indented; empty when none.
  virtual std::string DecrireDivisionGEP(std::uint32_t division, std::uint32_t champs, std::int32_t retrait,
                                         std::int32_t profondeur, bool parIdent) {
    return {};
  }
  // For the students of an older base: the number in the establishment of a GEP student
  // (empty when none); whether the base holds several establishments, and its main one (0:
  // none); the old birth place ident of a student (by its ident), kept for the later
  // conversion of places into towns.
  virtual std::string NumeroDansEtablissementEleveGEP(std::uint32_t eleveGEP) { return {}; }
  virtual bool PlusieursEtablissements() { return false; }
  virtual std::uint32_t EtablissementPrincipal() { return 0; }
  virtual void NoterLieuNaissanceAncien(std::uint32_t lieu, std::uint32_t identEleve) {}
};
IServicesEleves* ServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase);
IServicesEleves* ServicesElevesDe(TNetBase* base);
void InstallerServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase, IServicesEleves* services);

// The student accessors of a base.
class TEleve {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t eleve);
  static bool Existe(TNetBase* base, std::uint32_t eleve);
  static std::uint32_t Nombre(TNetBase* base);
  // False and a blank record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t eleve, TypeEleve& sortie);
  // The student of that name, first name (case ignored) and birth date; 0 when none.
  static std::uint32_t ChercherNomPrenomDate(TNetBase* base, std::string_view nom, std::string_view prenom,
                                             double date);
  // A fresh record: IdPrv -1, the default establishment given, each year's regime and exit
  // regime the articles with an empty label and code (0 when the base has none).
  static TypeEleve Vierge(TNetBase* base, std::uint32_t etablissementPrincipal = 0);
  // The text dump of student N: "Eleve" right-aligned in retrait, the items of the mask
  // (bits 0 to 30), the suffix; with a depth the referenced town, country, GEP division and
  // GEP student follow. parIdent: references as idents.
  static std::string Tracer(TNetBase* base, std::uint32_t eleve, std::uint32_t champs, std::string_view suffixe = {},
                            std::int32_t retrait = 0, std::int32_t profondeur = 0, bool parIdent = false);

  // Procedures: the order built and run, its error into the result place (nil: none); true
  // on success. A created student becomes current.
  static bool CreerSurModele(TNetBase* base, const TypeEleve& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t eleve, bool gestionParEleve,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The student N's name; a missing student adds (29, 3, N), runs nothing, the table's
  // position kept.
  static bool ModifierNomSur(TNetBase* base, std::uint32_t eleve, std::string_view nom,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A year field order (MEF, regime, exit regime, status) on student N for that year kind.
  static bool ModifierAnnee(TNetBase* base, const char* classe, std::uint32_t eleve, std::uint8_t genreAnnee,
                            std::uint32_t valeur, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

  // The other procedures. A plain form works on the current student; a Sur form on student N
  // (a missing student adds (29, 3, N) and runs nothing; the table's position is kept); a
  // Tableau form on the array of numbers (not owned; the failed numbers are left in it).
  // Texts are cut to their field's width; a year form takes the year kind last.
  using RPC = TResultatParCode;
  using u8 = std::uint8_t;
  using u32 = std::uint32_t;
  using TexteEleve = std::string_view;
  using NumerosEleves = TArrayOfNumero*;
  // True only when the new student is found again, then current.
  static bool CreerDelegueSurModele(TNetBase* base, const TypeEleve& modele, u32 classe, RPC** r = nullptr,
                                    u8 mode = 0);
  static bool SupprimerTableau(TNetBase* base, NumerosEleves eleves, bool gestionParEleve, RPC** r = nullptr,
                               u8 mode = 0);
  static bool SupprimerTous(TNetBase* base, bool gestionParEleve, bool laisserDelegues, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierSurModele(TNetBase* base, const TypeEleve& modele, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNom(TNetBase* base, TexteEleve nom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPrenom(TNetBase* base, TexteEleve prenom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPrenomSur(TNetBase* base, u32 eleve, TexteEleve prenom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPrenom2(TNetBase* base, TexteEleve prenom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPrenom3(TNetBase* base, TexteEleve prenom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNumeroNational(TNetBase* base, TexteEleve numero, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNumeroNationalSur(TNetBase* base, u32 eleve, TexteEleve numero, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierIdPrv(TNetBase* base, std::int32_t idPrv, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierIdPrvSur(TNetBase* base, u32 eleve, std::int32_t idPrv, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNumeroDansEtablissement(TNetBase* base, TexteEleve numero, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDate(TNetBase* base, double date, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDateSur(TNetBase* base, u32 eleve, double date, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierVilleNaissance(TNetBase* base, u32 ville, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierVilleNaissanceSur(TNetBase* base, u32 eleve, u32 ville, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierVilleNaissanceTableau(TNetBase* base, NumerosEleves eleves, u32 ville, RPC** r = nullptr,
                                            u8 mode = 0);
  static bool ModifierPaysNat(TNetBase* base, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPaysNatSur(TNetBase* base, u32 eleve, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPaysNatTableau(TNetBase* base, NumerosEleves eleves, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPaysNaissance(TNetBase* base, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierPaysNaissanceSur(TNetBase* base, u32 eleve, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierSexe(TNetBase* base, bool sexe, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierSexeTableau(TNetBase* base, NumerosEleves eleves, bool sexe, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierMEF(TNetBase* base, u32 mef, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierMEFTableau(TNetBase* base, NumerosEleves eleves, u32 mef, u8 genreAnnee, RPC** r = nullptr,
                                 u8 mode = 0);
  static bool ModifierRegime(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierRegimeSur(TNetBase* base, u32 eleve, u32 regime, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierRegimeTableau(TNetBase* base, NumerosEleves eleves, u32 regime, u8 genreAnnee, RPC** r = nullptr,
                                    u8 mode = 0);
  static bool ModifierRegimeSortie(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierRegimeSortieSur(TNetBase* base, u32 eleve, u32 regime, u8 genreAnnee, RPC** r = nullptr,
                                      u8 mode = 0);
  static bool ModifierRegimeSortieTableau(TNetBase* base, NumerosEleves eleves, u32 regime, u8 genreAnnee,
                                          RPC** r = nullptr, u8 mode = 0);
  static bool ModifierStatutEleve(TNetBase* base, u32 statut, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierStatutEleveTableau(TNetBase* base, NumerosEleves eleves, u32 statut, u8 genreAnnee,
                                         RPC** r = nullptr, u8 mode = 0);
  static bool ModifierRedoublant(TNetBase* base, bool redoublant, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierRedoublantTableau(TNetBase* base, NumerosEleves eleves, bool redoublant, u8 genreAnnee,
                                        RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDateDebutScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee,
                                                RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDateFinScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee,
                                              RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNomClasse(TNetBase* base, TexteEleve nom, u8 genreAnnee, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNomClasseTableau(TNetBase* base, NumerosEleves eleves, TexteEleve nom, u8 genreAnnee,
                                       RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNomDivisionGEP(TNetBase* base, TexteEleve nom, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierEleveGEP(TNetBase* base, u32 eleveGEP, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierEmail(TNetBase* base, TexteEleve email, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDateSortieEtablissement(TNetBase* base, double date, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierDateSortieEtablissementTableau(TNetBase* base, NumerosEleves eleves, double date,
                                                     RPC** r = nullptr, u8 mode = 0);
  static bool ModifierTelephone(TNetBase* base, TexteEleve telephone, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierAvecSMS(TNetBase* base, bool avecSMS, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierAvecSMSTableau(TNetBase* base, NumerosEleves eleves, bool avecSMS, RPC** r = nullptr,
                                     u8 mode = 0);
  static bool ModifierAdhesionTransport(TNetBase* base, bool adhesion, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierAdhesionTransportTableau(TNetBase* base, NumerosEleves eleves, bool adhesion, RPC** r = nullptr,
                                               u8 mode = 0);
  // The address line of that number (1 to 4).
  static bool ModifierAdresse(TNetBase* base, TexteEleve adresse, u8 ligne, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierCodePostal(TNetBase* base, TexteEleve codePostal, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierVille(TNetBase* base, u32 ville, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierProvenance(TNetBase* base, u32 provenance, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierProvenanceSur(TNetBase* base, u32 eleve, u32 provenance, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierProvenanceTableau(TNetBase* base, NumerosEleves eleves, u32 provenance, RPC** r = nullptr,
                                        u8 mode = 0);
  static bool ModifierMotifSortie(TNetBase* base, u32 motif, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierMotifSortieTableau(TNetBase* base, NumerosEleves eleves, u32 motif, RPC** r = nullptr,
                                         u8 mode = 0);
  static bool ModifierPays(TNetBase* base, u32 pays, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNumeroDefautEtablissement(TNetBase* base, u32 etablissement, RPC** r = nullptr, u8 mode = 0);
  static bool ModifierNumeroDefautEtablissementSur(TNetBase* base, u32 eleve, u32 etablissement, RPC** r = nullptr,
                                                   u8 mode = 0);
  // From its first (1) or second (2) guardian.
  static bool DetacherDeSonResponsable(TNetBase* base, std::int32_t indice, RPC** r = nullptr, u8 mode = 0);
  static bool DetacherDeSonResponsableSur(TNetBase* base, u32 eleve, std::int32_t indice, RPC** r = nullptr,
                                          u8 mode = 0);
  static bool DetacherDeSonResponsableTableau(TNetBase* base, NumerosEleves eleves, std::int32_t indice,
                                              RPC** r = nullptr, u8 mode = 0);
  // The student moved to another class, keeping its delegate mark and convocations; its part
  // links go with its old class.
  static bool ChangerClasse(TNetBase* base, u32 classe, RPC** r = nullptr, u8 mode = 0);
  static bool ChangerClasseSur(TNetBase* base, u32 eleve, u32 classe, RPC** r = nullptr, u8 mode = 0);
  static bool ChangerStatutDelegue(TNetBase* base, bool estDelegue, bool gestionParEleve, bool laisserDansConseils,
                                   RPC** r = nullptr, u8 mode = 0);
  static bool ChangerStatutDelegueSur(TNetBase* base, u32 eleve, bool estDelegue, bool gestionParEleve,
                                      bool laisserDansConseils, RPC** r = nullptr, u8 mode = 0);
  static bool ChangerStatutDelegueTableau(TNetBase* base, NumerosEleves eleves, bool estDelegue, bool gestionParEleve,
                                          bool laisserDansConseils, RPC** r = nullptr, u8 mode = 0);
  // The change of school year over every student, collected in record order.
  static bool TraiterChangementAnneeScolaire(TNetBase* base, bool conserverLesEleves, bool transfererInfosScolarite,
                                             bool ignorerSortis, RPC** r = nullptr, u8 mode = 0);
};

// Module start: registers the kind.
void InitialiserModuleEleves();

}  // namespace brevanor
