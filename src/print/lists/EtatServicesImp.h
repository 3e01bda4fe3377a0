#pragma once
// The teacher service statement: for each teacher, one sheet of an 18-column grid stating the
// establishment, the teacher's identity and career, the post, the teaching service line by
// line, the complementary activities or the service complement, the overtime formula and
// status, and the signatures. The rows are built into the run's row table (a kind per row, the
// 18 cells cut to 100 characters on a character boundary) and each teacher's sheet ends on a
// page boundary; the printable draws each kind over its spans of columns and rows. Personal data
// (telephones, birth date and place, INSEE number, e-mail, diplomas) are printed only when the
// statement's options ask for them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "print/timetables/EmailEmploi.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/sheets/teachers/models/EnseignementProfesseur.h"

namespace brevanor {

class IDonneesFicheRenseignement;
class TPagesListe;

// The thirteen options of the statement, in the order they are saved.
struct TOptionsEtatServices {
  bool Telephone1 = false, Telephone2 = false, DateNaissance = false, LieuNaissance = false, NoInsee = false,
       DiplomePlusEleve = false, NoteInspection = false, Inspecteur = false, DateEntreeEchelon = false,
       PosteCommentaire = false, ComplementService = false, SignatureChefEtb = false, Email = false;
};
inline constexpr std::size_t NombreOptionsEtatServices = 13;
// The options' keys in the bag and the captions of their boxes, in the saving order.
extern const std::array<const char*, NombreOptionsEtatServices> ClesOptionsEtatServices;
extern const std::array<const char*, NombreOptionsEtatServices> ClesTextesOptionsEtatServices;
// Option i in the saving order (none outside 0 .. 12).
bool* OptionEtatServices(TOptionsEtatServices& o, std::size_t i);

// The teacher the defaults come from: the first selected teacher that exists, else the first
// teacher by position; 0 when the base has none.
std::uint32_t ProfesseurReferenceEtatServices(TNetBase* base, const std::vector<std::uint32_t>& selectionnes);
// The defaults: each personal datum on when the teacher has it, the head's signature on; every
// option off, the signature too, without a teacher.
TOptionsEtatServices OptionsEtatServicesParDefaut(TNetBase* base, std::uint32_t professeur);
// Each option read from its key, its current value as default; written as booleans.
void LireOptionsEtatServices(const TProprietes* sac, TOptionsEtatServices& o);
void EcrireOptionsEtatServices(TProprietes& sac, const TOptionsEtatServices& o);

// The row kinds: titles, the signature row, labels (4 to 18) and their values (label k + 15),
// the teaching lines, totals and overtime status; 36 a blank row.
enum : std::int32_t {
  SorteTitreFicheVS = 0, SorteAnneeFicheVS = 1, SorteSectionFicheVS = 2, SorteSignaturesFicheVS = 3,
  SorteEtablissementFicheVS = 4, SorteEtablissementAdresseFicheVS = 5, SorteNomFicheVS = 6,
  SorteAdresseFicheVS = 7, SorteNaissanceFicheVS = 8, SorteDiplomeFicheVS = 9, SorteInspectionFicheVS = 10,
  SorteAffectationFicheVS = 11, SorteGradeFicheVS = 12, SortePosteFicheVS = 13, SorteSupportFicheVS = 14,
  SorteCommentaireFicheVS = 15, SorteTitresServiceFicheVS = 16, SorteTitreActivitesFicheVS = 17,
  SorteFormuleHSAFicheVS = 18, SorteValeursDecalage = 15, SorteLigneServiceFicheVS = 31,
  SorteTotalServiceFicheVS = 32, SorteActiviteFicheVS = 33, SorteTotalActivitesFicheVS = 34,
  SorteStatutHSAFicheVS = 35, SorteBlancheFicheVS = 36
};
inline constexpr std::size_t CellulesFicheVS = 18;
inline constexpr std::uint16_t LongueurCelluleFicheVS = 100;

// The teaching window the statement computes beside, marked as printing while rows are built
// (Garder) and unmarked after (Rendre), also when building fails.
class IFenetreEnseignementImp {
 public:
  virtual void Garder() = 0;
  virtual void Rendre() = 0;

 protected:
  ~IFenetreEnseignementImp() = default;
};

// What the rows of a run are built with.
struct TContexteEtatServices {
  TNetBase* Base = nullptr;
  TOptionsEtatServices Options;
  TOptionsEnseignementProfesseur Enseignement;
  std::int32_t LignesParPage = 1;
  // The address cut into its printed lines (none: one line).
  std::function<std::vector<std::string>(const std::string& adresse)> CouperAdresse;
  IDonneesFicheRenseignement* Donnees = nullptr;  // the towns' labels (none: the base's)
  // The totals' background: silver in black and white, else the colour set's darkest.
  bool NoirEtBlanc = false;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);
  IFenetreEnseignementImp* Fenetre = nullptr;  // none: nothing marked
};

// The teacher's address: the four address lines, the postcode and the town, trimmed and joined
// by single blanks, the empty parts left out.
std::string TexteAdresseProfesseur(TNetBase* base, std::uint32_t professeur, IDonneesFicheRenseignement* donnees);

// The teachers a run prints: mode 2 all; mode 0 those with an address (the messages); mode 1
// the paper part of a mailing (those without an address in mail mode 1, none in mode 0, all in
// mode 2). Other recipients chosen: nobody is left out. An address of blanks is none.
std::vector<std::uint32_t> ProfesseursFicheVS(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                              std::uint8_t mode, const TOptionsCibleEmailZOK* email);

// The rows of every teacher of the list that exists, in its order, each sheet completed to its
// page's end. The teachers' and establishments' table positions and the teaching window's mark
// are given back on every path.
std::vector<TLigneListeRessource> ConstruireLignesFicheVS(const TContexteEtatServices& contexte,
                                                          const std::vector<std::uint32_t>& professeurs,
                                                          std::uint8_t mode, const TOptionsCibleEmailZOK* email);
// The rows of one teacher's sheet added to the pages.
void ConstruireFicheVSProfesseur(const TContexteEtatServices& contexte, std::uint32_t professeur, TPagesListe& pages);

// The statement's printable: 18 columns of weights 50, 40 and 110 (the 1900th of the usable
// width), each kind drawn over its spans; the document of a page is named after the teacher of
// its first row.
class TImprimableEtatServices : public TImprimableListeRessources {
  BV_CLASSE(TImprimableEtatServices)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // Not owned; none: every option off.
  const TOptionsEtatServices* Options = nullptr;

  // The SMS box at x in the rectangle: a square, the caption, the check mark when accepted.
  void DessinerCaseSMS(TCanevasImp& c, const TRect& r, bool accepte, std::int32_t x);

 private:
  void DessinerCelluleFiche(std::int32_t colonne, std::int32_t ligne, const TRect& cellule, TCanevasImp& c);
};

}  // namespace brevanor

namespace brevanor {

class ISourcesRessourcesImp;

extern const TDeclarationListeRessource DeclarationEtatServices;

// The statement's dialog contents: the teachers of the data choices, the thirteen options in
// the contents box (the reference teacher's defaults, then the saved values), the rows of a
// run.
class TContenuEtatServicesImp : public TContenuMembreListe<TImprimableEtatServices> {
 public:
  // None is owned; sources: the teachers of the data choices.
  TContenuEtatServicesImp(TNetBase* base, ISourcesRessourcesImp* sources, TOptionsEnseignementProfesseur enseignement,
                          IFenetreEnseignementImp* fenetre = nullptr);
  std::array<std::uint32_t, 3> Comptes() override;
  // The run's rows: every teacher; the address width measured for the runs of the e-mail
  // target that follow on the same layout.
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  void PreparerDemande(TDemandeListeRessource& demande) override;
  TPanneauMembre PanneauMembre() const override { return {6, 10, true, true}; }
  bool* ValeurOption(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsEtatServices(sac, Options); }

  // The teachers of a data choice in their order, and the rows of a run of that mode (0 the
  // messages, 1 the paper part of a mailing, 2 every teacher) on the report's page geometry.
  std::vector<std::uint32_t> Professeurs(std::int32_t choix);
  std::vector<TLigneListeRessource> Lignes(std::int32_t choix, std::uint8_t mode, const TOptionsCibleEmailZOK* email);
  TImprimableEtatServices* ImprimableEtat() const { return Imprimable; }
  TRapportOldListeZOK* RapportEtat() const { return Rapport; }

  TOptionsEtatServices Options;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  ISourcesRessourcesImp* Sources;
  TOptionsEnseignementProfesseur Enseignement;
  IFenetreEnseignementImp* Fenetre;
  double LargeurAdresseCm = 0;  // eight columns of weight 110 of the run's usable width
};

}  // namespace brevanor
