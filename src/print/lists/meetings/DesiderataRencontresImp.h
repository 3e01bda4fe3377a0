#pragma once
// The meeting wish forms of the current parent-teacher meeting session: for families (from the
// students or the guardians display) and for teachers, either the list of the wishes collected
// (one list per student, guardian or teacher, or one list of them all) or the sheets sent out so
// that each family or teacher states its wishes. Both kinds lay their rows out themselves on
// pages of L rows; a sheet block is one row of its kind followed by the blank rows it is drawn
// over. What both kinds share is written here once: the sheet options (return date, legend and
// introduction texts), the level captions and the minute grid on which families and teachers
// hatch the moments they are not available.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "print/lists/ListesRessources.h"
#include "print/lists/PagesListe.h"

namespace brevanor {

// ---- Options

// The options of a wish print: its mode, the list mode's and the sheet mode's keys (each mode
// in its own nested bag of the dialog's bag).
struct TOptionsDesiderata {
  bool ModeListe = true;           // "EstImpressionDesiderata"
  // List mode ("BrancheDesiderata").
  bool UneListe = false;           // "UneListeParEleve" / "UneListeParProf"
  bool PrenomProfListe = true;     // "PrenomProf"
  bool InitialeListe = true;       // "InitialePrenomProf"
  // Sheet mode ("BrancheRensignement").
  bool SaisieIndisponibilites = false;  // "Corps.SaisieIndisponibilites"
  bool PasDeRencontre = true;           // "Corps.PasDeRencontre"
  bool DureeRencontre = true;           // "Corps.DureeRencontre" (teachers)
  bool PrenomProf = true;               // "Corps.PrenomProf"
  bool InitialePrenomProf = true;       // "Corps.InitialePrenomProf"
  bool NomProfPrinc = false;            // "Corps.NomProfPrinc"
  bool DesiderataProf = false;          // "Corps.DesiderataProf"
  bool AdresseDesParents = true;        // "EnTete.AdresseDesParents"
  bool EnveloppeAFenetre = true;        // "EnTete.EnveloppeAFenetre"
  bool BDateDeRetour = true;            // "EnTete.BDateDeRetour"
  double DateRetour = 0;                // "EnTete.DateRetour", as a short date text
  bool BTexteIntroduction = true;       // "EnTete.BTexteIntroduction"
  std::string TexteFacultative, TexteSouhaitee, TextePrioritaire, TextePasDeRencontre, TexteIntroduction;
};
// Teachers: true for the teachers' print (its own keys and defaults).
// The default return date: today, or the school year's last day when today is later (0: none).
TOptionsDesiderata LireOptionsDesiderata(const TProprietes* sac, bool professeurs, double aujourdhui, double finAnnee);
void EcrireOptionsDesiderata(TProprietes& sac, const TOptionsDesiderata& o, bool professeurs);
// The nested bags of the list mode's and of the sheet mode's options, each with its own page
// settings; the index of the options' mode in them.
inline constexpr const char* BranchesDesiderata[] = {"BrancheDesiderata", "BrancheRensignement"};
inline std::size_t BrancheDesiderata(const TOptionsDesiderata& o) { return o.ModeListe ? 0 : 1; }
// A memo's text as one line: its lines trimmed and joined by a blank.
std::string TexteUneLigneDesiderata(std::string_view texte);

// The options the dialogs' controls show (check boxes, the date, the texts) and the states
// that enable some of them: the sheet mode, the first-name initial, the envelope, the date and
// the introduction.
enum : std::int32_t { OptionModeDes = 0, OptionFicheDes, OptionUneListeDes, OptionPrenomDes, OptionInitialeDes,
                      OptionActifInitialeDes, OptionSaisieDes, OptionPasDeRencontreDes, OptionNomPPDes,
                      OptionDesiderataProfDes, OptionAdresseDes, OptionEnveloppeDes, OptionActifEnveloppeDes,
                      OptionDateDes, OptionActifDateDes, OptionIntroDes, OptionActifIntroDes, OptionDureeDes,
                      OptionValeurDateDes = 30, OptionTexteIntroDes, OptionTexteFacultativeDes,
                      OptionTexteSouhaiteeDes, OptionTextePrioritaireDes, OptionTextePasDeRencontreDes };
struct TActifsDesiderata {
  bool Fiche = false, Initiale = true, Enveloppe = false, Date = false, Intro = false;
  void Recalculer(const TOptionsDesiderata& o);
};
bool* ValeurOptionDesiderata(TOptionsDesiderata& o, TActifsDesiderata& a, std::int32_t valeur);
std::string* TexteOptionDesiderata(TOptionsDesiderata& o, std::int32_t valeur);

// What a sheet run changes of the report (the page header's texts, the title, the row
// spacing), given back after it.
struct TGardeRapportDesiderata {
  bool Date = true, NumeroPage = true, NomBase = false, Etablissement = true, Titre = true;
  double Coefficient = 1.1;                   // the list's row spacing
  TImprimableOldListe* Imprimable = nullptr;  // not owned
  static TGardeRapportDesiderata Garder(TRapportOldListeZOK& rapport, TImprimableOldListe& imprimable);
  void Rendre(TRapportOldListeZOK& rapport) const;
};

// The measures a sheet is laid out with: the introduction's lines in the bold list font over
// the printable width, a row's height in tenths of a millimetre.
struct TMesuresDesiderata {
  std::int32_t LignesIntroduction = 1;
  double HauteurLigne = 50;
};
TMesuresDesiderata MesuresDesiderata(TRapportOldListeZOK* rapport, const TImprimableOldListe& imprimable,
                                     std::int32_t lignesParPage, std::string_view introduction);

// ---- Shared drawing

// The three level captions of a column of that width in the current font: the words when the
// priority's fits, else the abbreviations with "." when the priority's fits, else the letters.
std::array<std::string, 3> LibellesNiveauxDesiderata(const TCanevasImp& c, std::int32_t largeur,
                                                     const TImprimableOldListe& imprimable);
// The letter of a level (0 to 3).
std::string LettreNiveauDesiderata(std::uint8_t niveau);
// The minute grid of a session in the rectangle: hour columns from its start's whole hour to
// its end's (at least six columns' room), twelve rows of three five-minute slots, outside the
// session shaded, the quarter labels at the left.
void DessinerGrilleMinutesRencontre(TCanevasImp& c, const TRect& r, const TSessionRencontreImp& session);
// The first columns of the grid (for the tests): the hour of each column.
std::vector<std::int32_t> HeuresGrilleMinutes(const TSessionRencontreImp& session);

// ---- Families

enum : std::int32_t { SorteBlancheDes = 0, SorteTListeDes, SorteTCol1Des, SorteTCol2Des, SorteListeDes,
                      SorteEnteteDes, SorteLegendeDes, SorteFicheDes, SorteGrilleDes };
// The values of a family row.
enum : std::size_t { DesResponsable = 0, DesAutreResponsable, DesEleve, DesProfesseur, DesMatiere, DesEtat,
                     DesVoeuFamille, DesVoeuProfesseur, DesType, DesPage, DesNombrePages, DesIndice,
                     DesLignesEntete, DesRappel, DesNombreValeurs };

// What a run's family rows read: the meetings, the wish tables and the session's families.
struct TSourceDesiderataParents {
  TNetBase* Base = nullptr;
  IRencontresImp* Rencontres = nullptr;
  IFenetresRencontresImp* Fenetres = nullptr;
  std::int32_t Genre = GenreRencontreEleves;  // the display the dialog was opened from
};

// The wishes of a student of a type (1 guardian 1's, 2 guardian 2's, 3 all), ordered as the
// meetings window orders its student view.
std::vector<TVoeuRencontreImp> VoeuxEleveDesiderata(const TSourceDesiderataParents& s, std::uint32_t eleve,
                                                    std::uint8_t type);
// The students of a guardian's sheet in their order (more wishes first): from the students
// display the children of that pair of guardians, from the guardians display all its children
// taking part in the session. Type 0: each student's type for that guardian.
std::vector<std::uint32_t> ElevesFicheDesiderata(const TSourceDesiderataParents& s, std::uint32_t r, std::uint32_t r2,
                                                 std::uint8_t type);
// A student's wish type on a sheet: the sheet's type, or (0) 1 when the guardian is the
// student's first guardian, else 2.
std::uint8_t TypeVoeuxEleveDesiderata(TNetBase* base, std::uint32_t eleve, std::uint32_t responsable, std::uint8_t type);
// Whether one of those wishes is with a principal teacher of the student's class.
bool EstAvecProfPrincipalDesiderata(const TSourceDesiderataParents& s, std::uint32_t eleve, std::uint8_t type);

class TPagesDesiderataParents {
 public:
  TPagesDesiderataParents(const TSourceDesiderataParents& source, const TOptionsDesiderata& options,
                          std::int32_t lignesParPage);
  // Measures of a sheet: the introduction's lines, a row's height in tenths of a millimetre,
  // portrait orientation.
  std::int32_t LignesIntroduction = 1;
  double HauteurLigne = 50;
  bool Portrait = true;
  // Whether the student and guardians columns of the list mode print.
  bool ColonneEleve = false, ColonneResponsables = false;

  // The students path: the students chosen, in order.
  void ImprimerParEleves(const std::vector<std::uint32_t>& eleves);
  // The guardians path: the guardians chosen, in order (raises EExceptionImpressionAnnoncee in
  // the sheet mode when none is summoned for the session).
  void ImprimerParResponsables(const std::vector<std::uint32_t>& responsables);
  std::vector<TLigneListeRessource> Lignes() { return std::move(Pages.Lignes); }

 private:
  TLigneListeRessource& Ligne(std::int32_t sorte);
  void Completer();
  void TitreEtEnTetes(std::uint32_t responsable, bool listeResponsable);
  void AjouterListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t responsable, bool listeResponsable);
  void AjouterFiche(std::uint32_t r, std::uint32_t r2, bool rappel, std::uint8_t type);
  TLigneListeRessource& Entete(std::int32_t page, std::uint8_t type);

  TSourceDesiderataParents Source;
  const TOptionsDesiderata& Options;
  TPagesListe Pages;
  std::int32_t L;
  std::size_t NombreEleves = 0;
  std::uint32_t EleveCourant = 0;
  std::int16_t GenreDocument = -1;
  std::uint32_t RessourceDocument = 0;
  std::vector<std::uint32_t> AvecFiche;
  // The kept values of the next row; the current sheet's guardians.
  std::array<std::uint32_t, DesNombreValeurs> Garde{};
  std::uint32_t R = 0, R2 = 0;
};

class TImprimableDesiderataParents : public TImprimableListeRessources {
  BV_CLASSE(TImprimableDesiderataParents)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // What a run draws with.
  TSourceDesiderataParents Source;
  TOptionsDesiderata Options;
  TSessionRencontreImp Session;
  bool ColonneEleve = false, ColonneResponsables = false;
  double Aujourdhui = 0, DebutAnnee = 0, FinAnnee = 0;
  std::string Etablissement;
  bool Enveloppe = false;

 private:
  void DessinerListe(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerFiche(std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerEnTeteFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  void DessinerLegendeFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  void DessinerCorpsFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  void DessinerGrille(const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  std::vector<std::int32_t> ColonnesListe;  // the kinds of the printed list columns
  std::int32_t HauteurRang = 0;
};

extern const TDeclarationListeRessource DeclarationDesiderataParentsEleves;

class TContenuDesiderataParentsElevesImp : public TContenuMembreListe<TImprimableDesiderataParents> {
 public:
  TContenuDesiderataParentsElevesImp(TNetBase* base, IRencontresImp* rencontres, IFenetresRencontresImp* fenetres,
                                     std::int32_t genre);
  std::array<std::uint32_t, 3> Comptes() override;
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  void PreparerDemande(TDemandeListeRessource& demande) override;
  void ApresImpression() override;
  // The choice of all is not offered.
  TPanneauMembre PanneauMembre() const override { return {0, 0, true, true, false}; }
  std::array<const char*, 2> ClesPagesOptions() const override {
    return {"FicImpGrilleRencontreProfesseurContenu", "FicImpDesiderataParentsElevesPersonnalisation"};
  }
  std::span<const char* const> BranchesMiseEnPage() const override { return BranchesDesiderata; }
  std::size_t BrancheMiseEnPageCourante() const override { return BrancheDesiderata(Options); }
  std::span<const TOptionMembre> OptionsMembre() const override;
  bool* ValeurOption(std::int32_t valeur) override;
  void OptionChangee(std::int32_t valeur) override;
  TDateMembre DateMembre(std::int32_t valeur) override;
  void ChoisirDateMembre(std::int32_t valeur, double date) override;
  std::string* TexteMembre(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  TOptionsDesiderata Options;
  // The rows of a run for the resources of the dialog's kind (exposed for the tests).
  std::vector<TLigneListeRessource> Lignes(const std::vector<std::uint32_t>& ressources, std::int32_t lignesParPage,
                                           bool uneListe);
  // Today and the school year's first and last day (the tests set them).
  double Aujourdhui = 0, DebutAnnee = 0, FinAnnee = 0;
  // The list columns of the last run.
  bool ColonneEleve = false, ColonneResponsables = false;

 private:
  IRencontresImp* Rencontres;
  IFenetresRencontresImp* Fenetres;
  std::int32_t Genre;
  TActifsDesiderata Actifs;
  std::optional<TGardeRapportDesiderata> Gardes;
  std::unique_ptr<TPorteeMargesEnveloppe> Marges;
};

}  // namespace brevanor
