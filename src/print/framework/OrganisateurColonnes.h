#pragma once
// The column organiser of the list prints, without a window: the printed columns of a list
// in their display order and widths, under a ruler that stands for the printed width of the
// page. The columns that begin inside the ruler are printed; the list print asks it how many
// they are, which and how wide (in hundredths of a centimetre). It is the column-organisation
// list the list logic's column manager fills and reads through the operations below; the form
// (print/outputs/OrganisateurColonnesForme.h) shows it on the kit's list.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

// The column manager as the organiser and the print settings panel call it: the organiser
// calls the first three, the panel the others (for its column transfer list, whose items are
// the manager's own numbers).
class IGestionnaireColonnesImp {
 public:
  virtual ~IGestionnaireColonnesImp() = default;
  virtual void ActualiserInfosColonnes() = 0;
  virtual void ColonneDeplacee() = 0;
  virtual void TrierColonnes(std::int32_t niveau) = 0;
  virtual void ClicBoutonBas(std::uint32_t haute, std::uint32_t basse) = 0;
  virtual void ClicBoutonHaut(std::uint32_t haute, std::uint32_t basse) = 0;
  virtual bool AutoriserBoutonBas() = 0;
  virtual bool AutoriserBoutonHaut() = 0;
  virtual void ListeModifiee() = 0;
  virtual bool AutoriserPassage(std::uint32_t element) = 0;
};

// A column of the organiser: its name, its width in ruler pixels, its display position (the
// displayed columns are the shown ones in increasing position).
struct TColonneOrganisateur {
  std::string Identifiant;
  std::int32_t Largeur = 0;
  std::int32_t Position = 0;
  bool PeutEtreAffichee = false, Affichee = false;
};

// The longest column name the organiser answers.
inline constexpr std::size_t LongueurNomColonneOrganisateur = 30;

// What typing a width gives.
struct TSaisieLargeurColonne {
  bool Acceptee = false;
  std::string CleRefus;  // the message key of a refusal
};

// The text of a width cell: the width in whole millimetres, with the unit when it fits.
struct TEnTeteOrganisateur {
  std::string Texte;
};

class TOrganisateurColonnes {
 public:
  TOrganisateurColonnes();
  ~TOrganisateurColonnes();

  static constexpr std::int32_t MargeGroupe = 5;  // each side of the available width
  static constexpr std::int32_t PasHachures = 6;

  // ---- Properties
  double RapportPositionHorsZone() const { return Rapport; }
  // Only values above 0 and at most 1 are taken; the ruler is laid out again.
  void SetRapportPositionHorsZone(double r);
  std::int32_t NombreTris = 1;
  std::int32_t NombreLignesTitre = 1;
  std::int32_t HauteurLigneListe = 24;

  // ---- Layout: the group's width gives the available width and the ruler's.
  void Disposer(std::int32_t largeurGroupe);
  std::int32_t LargeurDisponible() const { return Disponible; }
  // The ruler's width + 1, as stored.
  std::int32_t LargeurReglette() const { return Reglette; }
  // The ruler's start (0 or less once the list scrolled), its right end and the zone label's.
  std::int32_t DecalageReglette() const { return Decalage; }
  std::int32_t XMarqueur() const { return Decalage + Reglette; }
  // The first displayed column (from 1) the list now starts with: the ruler follows it.
  void DefilerVers(std::int32_t premiere);

  // ---- The printed width and its caption
  double LargeurImprimee() const { return Imprimee; }
  void SetLargeurImprimee(double millimetres);
  // The translated captions (at loading); the ruler's caption follows the printed width.
  void TraduireLegendes();
  std::string TitreGroupe, TexteZone = "Zone imprimée :", MotUnite = "mm", AideHaut, AideBas;
  std::string Legende() const { return LegendeReglette; }

  // ---- Conversions
  double EchelleDixiemesMm() const;
  double PixelsEnMillimetres(double pixels) const;
  std::int32_t MillimetresEnPixels(double millimetres) const;
  std::int32_t EcranVersReglette(std::int32_t pixelsEcran) const;
  std::int32_t RegletteVersEcran(std::int32_t pixelsReglette) const;

  // ---- The displayed columns (the shown ones in display order), positions from 1
  std::int32_t NombreColonnesAffichees() const;
  std::int32_t NombreColonnesImprimees() const;
  std::string NomColonneAffichee(std::int32_t position) const;
  std::int32_t LargeurColonneAffichee(std::int32_t position) const;
  // In hundredths of a centimetre, truncated: the printed columns add up to at most the
  // printed width.
  std::int32_t LargeurImprimeeColonne(std::int32_t position) const;
  // Whether the column exists and is printed; its display position then, else 0.
  bool EstImprimee(std::string_view nom) const;
  std::int32_t PositionImprimee(std::string_view nom) const;

  // ---- What the user does in the list
  // A displayed column moved from one display position to another.
  void DeplacerColonne(std::int32_t de, std::int32_t vers);
  // A displayed column resized by the mouse.
  void RetaillerColonne(std::int32_t position, std::int32_t largeur);
  // A sort asked at a level (1 or 2).
  void TrierColonnes(std::int32_t niveau);
  // The width typed in a column's width cell.
  TSaisieLargeurColonne SaisirLargeurColonne(std::int32_t position, const std::string& saisie);
  // The text the width cell opens its editor with.
  std::string TexteLargeurColonne(std::int32_t position) const;
  // The width cell's text for a cell so wide, given how a text measures.
  TEnTeteOrganisateur EnTeteColonne(std::int32_t position, std::int32_t largeurCellule,
                                    const std::function<std::int32_t(std::string_view)>& largeurTexte) const;

  // ---- Column manager and events
  IGestionnaireColonnesImp* Gestionnaire = nullptr;  // not owned
  std::function<void()> SurDefinirColonne;
  std::function<void()> ActualiserPointeurInfosColonne;
  std::function<void(std::int32_t de, std::int32_t vers)> SurColonneDeplacee;
  std::function<void(std::int32_t niveau)> SurTrierColonnes;
  // For the form: the columns or their widths changed; the list hidden or shown.
  std::function<void()> SurColonnesChangees;
  std::function<void(bool masquee)> SurMasquage;
  bool Masquee() const { return EstMasquee; }
  // The loading: captions, then SurDefinirColonne.
  void Charger();

  // ---- The column-organisation list as the column manager fills and reads it
  void SetMasquee(bool masquee);
  void ViderColonnes();
  void AjouterColonne(const TColonneOrganisateur& colonne);
  std::vector<TColonneOrganisateur> Colonnes() { return Table; }
  void SetPositionColonne(std::string_view identifiant, std::int32_t position);
  void SetColonneAffichee(std::string_view identifiant, bool affichee);
  // The stored width is the column's width in screen pixels at true size.
  std::int32_t LargeurDepuisStockee(std::int32_t stockee) const { return EcranVersReglette(stockee); }
  std::int32_t LargeurVersStockee(std::int32_t largeur) const { return RegletteVersEcran(largeur); }
  std::int32_t NiveauxTri() const { return NombreTris; }
  void SetTitresTri(const std::vector<std::string>& titres) { TitresTri = titres; }
  std::string ColonneTri(std::int32_t niveau);
  void SelectionnerTri(std::int32_t niveau, std::string_view identifiant);
  std::int32_t NombreColonnesDansZone() { return NombreColonnesImprimees(); }
  // From 0.
  std::string NomColonneALaPosition(std::int32_t position) { return NomColonneAffichee(position + 1); }
  std::int32_t LargeurZoneColonne(std::string_view identifiant);

  std::vector<std::string> TitresTri;
  std::string Tri[3];

 private:
  // The displayed columns' indexes in the table, in display order.
  std::vector<std::size_t> Affichees() const;
  const TColonneOrganisateur* Affichee(std::int32_t position) const;
  TColonneOrganisateur* Affichee(std::int32_t position);
  TColonneOrganisateur* Trouver(std::string_view identifiant);
  void Changer();
  void ActualiserInfos();
  void MettreLegende();

  std::vector<TColonneOrganisateur> Table;
  double Rapport = 0.8;
  double Imprimee = 0.0;
  std::int32_t Groupe = 0, Disponible = 0, Reglette = 0, Decalage = 0, Premiere = 1;
  bool EstMasquee = false;
  std::string LegendeReglette;
  TPossede<TConvertisseurUnitesImp> Ecran;
};

}  // namespace brevanor
