#pragma once
// The teachers' meeting wish forms: the list of the wishes families made of each teacher, or
// the sheet each teacher fills in: a header, the legend of the levels, then the students whose
// families asked for a meeting, grouped by class, down the left half of the page and then the
// right half like newspaper columns (a student whose guardians are met separately with a row
// for each guardian, never split), and the minute grid of the session's unavailabilities.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/lists/meetings/DesiderataRencontresImp.h"

namespace brevanor {

// Row kinds: the list's title, column headers and wishes; the sheet's header, legend, body and
// grid rows (a blank row reserves room).
enum : std::int32_t { SorteBlancheDp = 0, SorteT3Dp, SorteC1Dp, SorteC2Dp, SorteT2Dp, SorteR1Dp, SorteR2Dp,
                      SorteR1bisDp, SorteR2bisDp, SorteTIntroDp, SorteT1Dp, SorteDDp, SorteL1Dp, SorteL2Dp, SorteL3Dp,
                      SorteL4Dp, SorteL5Dp, SorteT0Dp, SorteT2CDp, SorteT2EDp, SorteT2R1Dp, SorteC1GDp };
// A row's texts are Texte1 to Texte13 (Textes[0] to [12]); its values the wish's state, the
// family's level, the page within the sheet and the sheet's page count. The right-hand group's
// item of a row: its text in Texte12, its kind in Texte13.
enum : std::size_t { DpEtat = 0, DpVoeuFamille, DpPage, DpNombrePages, DpNombreValeurs };
// The kind of a right-hand entry as Texte13 names it (-1: none) and back.
std::int32_t SorteDroiteDp(std::string_view texte13);
const char* CodeSorteDp(std::int32_t sorte);

// What the sheet's rows write: the establishment, the school year's line, the session.
struct TContexteFicheProfesseur {
  std::string Etablissement, Annee;
  TSessionRencontreImp Session;
  double DateRetour = 0;
};

class TPagesDesiderataProfesseur {
 public:
  TPagesDesiderataProfesseur(TNetBase* base, const TOptionsDesiderata& options, std::int32_t lignesParPage);
  // The list of a teacher's wishes (K the number of teachers printed; 0 for the common list).
  void AjouterListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t professeur, std::size_t nombre);
  // A teacher's sheet: N the introduction's lines, the row height in tenths of a millimetre.
  void AjouterFiche(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t professeur,
                    const TContexteFicheProfesseur& contexte, std::int32_t lignesIntroduction, double hauteurLigne);
  std::vector<TLigneListeRessource> Lignes() { return std::move(Pages.Lignes); }

 private:
  TLigneListeRessource& Ligne(std::int32_t sorte);
  void EnTetesColonnes();
  void EnTetesFiche();
  void Completer();
  TNetBase* Base;
  const TOptionsDesiderata& Options;
  TPagesListe Pages;
  std::int32_t L;
  std::uint32_t Professeur = 0;
  std::int16_t Genre = -1;
};

class TImprimableDesiderataProfesseur : public TImprimableListeRessources {
  BV_CLASSE(TImprimableDesiderataProfesseur)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  TOptionsDesiderata Options;
  TSessionRencontreImp Session;
  bool ColonneProfesseur = false;

 private:
  void DessinerListe(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerFiche(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerPleineLargeur(const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  void DessinerGroupe(std::int32_t groupe, std::int32_t colonne, std::int32_t sorte, const std::string& texte,
                      const TLigneListeRessource& l, std::int32_t ligne, TRect r, TCanevasImp& c);
  std::vector<std::int32_t> ColonnesListe;
};

extern const TDeclarationListeRessource DeclarationDesiderataProfesseur;

class TContenuDesiderataProfesseurImp : public TContenuMembreListe<TImprimableDesiderataProfesseur> {
 public:
  TContenuDesiderataProfesseurImp(TNetBase* base, IRencontresImp* rencontres, IFenetresRencontresImp* fenetres);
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
  bool* ValeurOption(std::int32_t valeur) override { return ValeurOptionDesiderata(Options, Actifs, valeur); }
  void OptionChangee(std::int32_t) override { Actifs.Recalculer(Options); }
  TDateMembre DateMembre(std::int32_t valeur) override;
  void ChoisirDateMembre(std::int32_t valeur, double date) override;
  std::string* TexteMembre(std::int32_t valeur) override { return TexteOptionDesiderata(Options, valeur); }
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  TOptionsDesiderata Options;
  // The rows of a run for the teachers given (exposed for the tests).
  std::vector<TLigneListeRessource> Lignes(const std::vector<std::uint32_t>& professeurs, std::int32_t lignesParPage,
                                           bool uneListe);
  double Aujourdhui = 0, DebutAnnee = 0, FinAnnee = 0;
  bool ColonneProfesseur = false;

 private:
  IRencontresImp* Rencontres;
  IFenetresRencontresImp* Fenetres;
  TActifsDesiderata Actifs;
  std::optional<TGardeRapportDesiderata> Gardes;
};

}  // namespace brevanor
