#pragma once
// The absences list print, without its window: the options of its two modes, the print's own
// copy of the absences list (its rows rebuilt for the resources chosen, their expansion, the
// course contents under the detail rows), the list printable (period line, header row, rows,
// content lines and the totals) and the grid printable (one row per absence record), the
// columns each keeps, and the dialog's rules (its mode, sizes, texts and the enabling of its
// controls). The absence reasons reach paper only with the right to see them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/daily/AffichagesAbsencesImp.h"
#include "print/daily/SourcesListesImp.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"

namespace brevanor {

class IImageImp;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpListeAbsences = "TFicheImpListeAbsences";

// Display genres of the two resource kinds.
inline constexpr std::uint8_t GenreAbsencesProfesseurs = 2, GenreAbsencesClasses = 3;

// The detail options of both modes.
struct TDetailsListeAbsence {
  bool AvecDetails = true;         // "AvecDetails"
  bool AvecTousDetails = false;    // "AvecTousDetails"
  bool IdentiqueAffichage = true;  // "IdentiqueAffichage"
  bool ContenuSeances = false;     // "ContenuSeances"
  bool operator==(const TDetailsListeAbsence&) const = default;
};

class TOptionsListeAbsence : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsListeAbsence)

 public:
  TDetailsListeAbsence Details;
  // The list options, then the four detail keys.
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// ---- The print's copy of the list

// A printed row: a row of the model, or the k-th content line of the last detail row reached.
struct TLigneImpressionAbsence {
  const TLigneAffichageAbsence* Ligne = nullptr;
  bool Contenu = false;
  TLigneDetailCours LigneContenu;
};

class TInfosImpressionListeAbsences {
 public:
  // The rows of the table's resources built in a new model of the display's kind under the
  // display's settings, expanded as the options ask (rows matched by position with the
  // display's when the print follows the display), and the course contents when asked.
  void Remplir(const TTableRessourcesImp& table, const TDetailsListeAbsence& options,
               const IInfosAffichageListeAbsences& affichage);
  // Visible rows plus, with the contents, their content lines.
  std::int32_t NombreLignes() const;
  // The n-th printed row (from 1); false when there is none.
  bool LireLigne(std::int32_t n, TLigneImpressionAbsence& ligne) const;
  const IInfosAffichageListeAbsences* Modele() const { return ModeleImp.get(); }
  const IDetailCoursNonAssures* Detail() const { return DetailCours.get(); }
  TTotauxListeAbsences Totaux() const;

  // The display setting of class-part names given to the content model.
  std::uint8_t NomsParties = 0;

 private:
  void PreparerDetailSeances();
  std::unique_ptr<IInfosAffichageListeAbsences> ModeleImp;
  std::unique_ptr<IDetailCoursNonAssures> DetailCours;
  std::vector<std::int32_t> Visibles;  // indexes of the visible rows, in display order
};

// ---- Columns

// The column types of the list kept for a kind: teachers (with or without one column of the
// administrative and accompanying hours) or classes, with or without the right to see the
// absence reasons; in the order they print.
std::vector<std::int32_t> TypesColonnesListeAbsences(bool classes, bool fusionAdministratifAccompagnement,
                                                     bool voirMotifs);
// The grid's column types: classes 0, 2, 3, 4, 5; teachers 0 to 6; without the right to see
// the reasons types 1 and 2 left out for both.
std::vector<std::int32_t> TypesColonnesGrilleAbsences(bool classes, bool voirMotifs);
// The grid's weight of a type.
std::int32_t PoidsColonneGrilleAbsences(std::int32_t type);
// The hours mask of list types 4 to 9.
std::uint8_t MasqueColonneListeAbsences(std::int32_t type);
// The text of list type 11 of a row.
std::string TexteDonneLieuA(const TLigneAffichageAbsence& ligne);
// A content line's text.
std::string TexteLigneContenu(const TLigneDetailCours& l);
// The picture of a reason kind (1 to 4); none for another.
const char* ImageGenreMotif(std::uint8_t genre);

// ---- Printables

// The common base of both printables: their options and the reason cells.
class TImprimableAbsences : public TImprimableSourcesListes {
  BV_CLASSE(TImprimableAbsences)

 public:
  TImprimableAbsences(TRapport& rapport, std::uint8_t genreAffichage)
      : TImprimableSourcesListes(rapport), GenreAffichage(genreAffichage) {}
  TOptionsListeAbsence& OptionsAbsences() const { return static_cast<TOptionsListeAbsence&>(Options()); }
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  void AppliquerPolices() override;

  const std::uint8_t GenreAffichage;
  bool Classes() const { return GenreAffichage == GenreAbsencesClasses; }
  // Whether the absence reasons may print (set by the dialog from the session's rights).
  bool VoirMotifs = true;

 protected:
  // A square of the height at the cell's left filled with the reason's colour (not in black and
  // white), then the text.
  void DessinerMotif(TCanevasImp& c, const TRect& r, TColor couleur, const std::string& texte) const {
    DessinerCarreEtTexte(c, r, !EstNoirEtBlanc(), couleur, 0.8, texte);
  }
};

class TImprimableListeAbsence : public TImprimableAbsences {
  BV_CLASSE(TImprimableListeAbsence)

 public:
  using TImprimableAbsences::TImprimableAbsences;
  // Owned; the former one freed.
  void SetInfos(std::unique_ptr<TInfosImpressionListeAbsences> infos) { Infos = std::move(infos); }
  TInfosImpressionListeAbsences* GetInfos() const { return Infos.get(); }

  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override;

 private:
  void DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneAffichageAbsence& ligne);
  void DessinerContenu(TBlocImpression& bloc, TListe& l, const TLigneDetailCours& contenu);
  void DessinerTotaux(TBlocImpression& bloc, TListe& l);
  std::unique_ptr<TInfosImpressionListeAbsences> Infos;
};

class TImprimableListeAbsenceGrille : public TImprimableAbsences {
  BV_CLASSE(TImprimableListeAbsenceGrille)

 public:
  using TImprimableAbsences::TImprimableAbsences;
  // The print's own table (owned; the former one freed).
  void SetTable(std::unique_ptr<ITableGrilleAbsences> table) { Table = std::move(table); }
  ITableGrilleAbsences* GetTable() const { return Table.get(); }
  // Whether the record prints under the options.
  bool EnregistrementImprime(const TEnregistrementGrilleAbsence& e) const;

  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;

 private:
  std::unique_ptr<ITableGrilleAbsences> Table;
};

// ---- Runs

// The list run: the print's copy of the list filled for the table's resources and handed to
// the printable, then the report run. Whether it was done.
bool ImprimerListeAbsences(TRapportListeZOK& rapport, TImprimableListeAbsence& imprimable,
                           const TTableRessourcesImp& table, const IInfosAffichageListeAbsences& affichage,
                           bool apercu);
// The grid run on a copy of the display's table: for the selection the display's records as
// they are, for another choice the absences of each resource of the table. The display's table
// is only read. Whether it was done.
bool ImprimerGrilleAbsences(TRapportListeZOK& rapport, TImprimableListeAbsenceGrille& imprimable,
                            const TTableRessourcesImp& table, std::uint8_t choixDonnees,
                            const ITableGrilleAbsences& affichage, bool apercu);

// ---- The dialog's rules

// What the dialog shows.
struct TDispositionListeAbsences {
  std::int32_t Largeur = 553, Hauteur = 0;
  std::int32_t HauteurGroupe = 0;  // the options group's height less what the mode hides
  bool GroupeVisible = true, SeancesVisible = true;
  std::string Titre, TitreFenetre;
};
// The group's height with all its boxes.
inline constexpr std::int32_t HauteurGroupeListeAbsences = 100;
TDispositionListeAbsences DispositionListeAbsences(std::uint8_t genreAffichage, bool grille);

// The enabled states of the detail controls.
struct TActivationsListeAbsences {
  bool Seances = false, TousDetails = false, Identique = false;
  bool operator==(const TActivationsListeAbsences&) const = default;
};
// CBAvecSeances and RBTousDetails with the details; RBIdentique with them on the selection.
TActivationsListeAbsences ActivationsListeAbsences(const TDetailsListeAbsence& d, std::uint8_t choixDonnees);
// Leaving the display's expansion for all details (a choice other than the selection): whether
// the options changed.
bool QuitterIdentiqueAbsences(TDetailsListeAbsence& d);

// The list mode's display: "LISTE" of "PROF" or "CLA" in "ABS" or "QUOTI".
bool EstAffichageListeAbsences(const std::function<bool(const char* groupe, const char* onglet, const char* affichage)>&
                                   estCourant);

// The dialog's two modes each keep their report options in a node of the dialog's bag.
inline constexpr std::int32_t ModeListeAbsences = 0, ModeGrilleAbsences = 1;

// The counts of the three data choices for the kind, and the refusal text when "all" counts
// nobody (its first two counters add up to 0).
struct TComptesListeAbsences {
  TNombresParChoix Nombres{};
  std::array<std::int32_t, 3> Totaux{};
  std::string Refus;
};
TComptesListeAbsences ComptesListeAbsences(ISourcesRessourcesImp& sources, std::uint8_t genreAffichage,
                                           bool partiesAPart);
// The print settings panel's list kind of a display genre.
inline std::int32_t GenreListeAbsences(std::uint8_t genreAffichage) {
  return genreAffichage == GenreAbsencesClasses ? ChoixListeImpClasses : ChoixListeImpProfesseurs;
}

}  // namespace brevanor
