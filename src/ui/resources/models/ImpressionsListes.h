#pragma once
// The prints of the subject list and of the teacher list: the rows each print takes from the
// base in print order, the columns it prints (a constant table per print: identifier, cell,
// alignment, cut), the printable that lays the columns out from the column-organisation list
// and draws the header and data cells, and the print dialogs' steps (showing, black and white,
// print, closing) over the printing framework's report and print settings panel, which are
// reached through the interfaces below.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

class TNetBase;
struct TContexteListes;
class IServicesColonnesProfesseurs;
class TGenreListeProfesseurs;

enum class TAlignementImpression : std::uint8_t { Gauche, Droite, Centre };
enum class TCelluleImpression : std::uint8_t { Texte, Couleur, Famille };

// A printed column of a print: its identifier, its cell, its alignment and the cut of its text
// in the print row (characters).
struct TColonneImpression {
  const char* Identifiant;
  TCelluleImpression Cellule;
  TAlignementImpression Alignement;
  std::uint16_t Longueur;
};
extern const std::array<TColonneImpression, 6> ColonnesImpressionMatieres;
extern const std::array<TColonneImpression, 13> ColonnesImpressionProfesseurs;

// A row of a print table: numbered from 1 in print order, its colour and its texts (one per
// column of the print's table, cut to the column's length).
struct TLigneImpression {
  std::uint32_t Numero = 0;
  std::uint32_t Ressource = 0;
  TColor Couleur = 0;
  std::vector<std::string> Textes;
};

// ---- The print rows

// The data choices of the print settings panel.
inline constexpr std::int32_t ChoixSelection = 0, ChoixExtraction = 1, ChoixTous = 2;

// What the subject print reads beside the subject table.
class IServicesImpressionMatieres {
 public:
  virtual ~IServicesImpressionMatieres() = default;
  // The subjects selected in the subjects' display, and its current subject.
  virtual std::vector<std::uint32_t> Selection() { return {}; }
  virtual std::uint32_t MatiereCourante() { return 0; }
  // The subject's family name in the colour set of the current display (empty: none).
  virtual std::string NomFamille(std::uint32_t matiere) {
    (void)matiere;
    return {};
  }
  // The subject list sorted again on its print sort column (true) or its screen one (false).
  virtual void TrierMatieres(bool surColonneImpression) { (void)surColonneImpression; }
  // The subjects' display's counts: selected, extracted, all.
  virtual std::array<std::uint32_t, 3> Comptes() { return {}; }
};

// The subjects of a data choice in print order: 0 those selected, in list order; 1 the
// extracted ones, in list order; 2 every subject but the empty one, in sort-value order;
// another choice the current subject alone. The list is sorted on the print sort column
// first and on its screen sort column again afterwards.
std::vector<std::uint32_t> MatieresAImprimer(TNetBase* base, IServicesImpressionMatieres& services, std::int32_t choix);
std::vector<TLigneImpression> LignesImpressionMatieres(TNetBase* base, IServicesImpressionMatieres& services,
                                                       const std::vector<std::uint32_t>& matieres);
// The teachers of a data choice in the print sort column's order (selection, extraction, all).
std::vector<std::uint32_t> ProfesseursAImprimer(TGenreListeProfesseurs& genre, std::uint8_t colonneTri,
                                                std::int32_t choix);
// The same on the teachers' print sort column (level 1; the name column when none is set).
std::vector<std::uint32_t> ProfesseursAImprimerTriImpression(TGenreListeProfesseurs& genre,
                                                             IServicesColonnesImprimees& colonnes, std::int32_t choix);
std::vector<TLigneImpression> LignesImpressionProfesseurs(TNetBase* base, IServicesColonnesProfesseurs* services,
                                                          const std::vector<std::uint32_t>& professeurs);

// The nothing-to-print text of the dialogs: the translation of
// "WinImpressionAucuneDonneeAImprimer" when the subjects table holds only the empty subject
// (the base only the empty and the not-designated teachers), else empty.
std::string TexteRienAImprimerMatieres(TNetBase* base);
std::string TexteRienAImprimerProfesseurs(TNetBase* base);

// The columns a print offers in the catalogue, by the print's options: the subject colour only
// in colour; the teachers' half-board only when the base manages it (never shown without); the
// placeholder entry of the kind's column table never.
void PreparerColonnesImpressionMatieres(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc);
void PreparerColonnesImpressionProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension);

// ---- The printable

// The report's drawing services on a page. Texts are shortened with "." to their rectangle
// and vertically centred; in black and white the colours follow the report's rules.
class ISurfaceImpression {
 public:
  virtual ~ISurfaceImpression() = default;
  virtual void DessinerFond(const TRect& r, TColor couleur) = 0;
  virtual void DessinerBordures(const TRect& r, TColor couleur) = 0;  // the four borders
  virtual void DessinerTexte(const TRect& r, std::string_view texte, TAlignementImpression alignement, bool gras,
                             TColor couleur) = 0;
  virtual void DessinerImage(const TRect& r, std::string_view nom) = 0;
  virtual std::int32_t LargeurTexte(std::string_view texte, bool gras) = 0;
};

// The text shortened to the width: characters cut from its end, then "." added, until it fits;
// unchanged when it fits, empty when not even "." does.
std::string RaccourcirAvecPoint(std::string_view texte, std::int32_t largeur,
                                const std::function<std::int32_t(std::string_view)>& mesure);

// A column laid out by the printable.
struct TColonneDefinie {
  std::size_t Index = 0;  // in the print's table
  std::int32_t Largeur = 0;
};

// The square of a side of 0.875 of the rectangle's smaller side, centred in it.
TRect CarreCentre(const TRect& r);

// The print table of a list print: the print's columns table, its rows and the current
// row. The header captions come from the catalogue's print rows (display mode, list number).
class TTableImpressionListe {
 public:
  TTableImpressionListe(std::span<const TColonneImpression> colonnes, ICatalogueColonnes& catalogue, std::uint8_t mode,
                   std::uint8_t liste)
      : Colonnes(colonnes), Catalogue(catalogue), Mode(mode), Liste(liste) {}

  // The columns the column-organisation list shows inside the printed zone, in display order,
  // that the print prints, with their zone widths; the colour cells left out in black and white.
  void DefinirColonnes(IListeParametrable& liste, bool noirEtBlanc);
  // Row n of the print table made current (from 1); false when there is none.
  bool AllerALigne(std::uint32_t n);
  void DessinerEntete(std::size_t colonne, const TRect& r, ISurfaceImpression& surface);
  void DessinerCellule(std::size_t colonne, const TRect& r, ISurfaceImpression& surface);

  std::vector<TLigneImpression> Lignes;
  std::vector<TColonneDefinie> Definies;
  // The family caption of the current colour set (empty: "WinAffFamilleFamille").
  std::string TitreFamille;

 private:
  std::span<const TColonneImpression> Colonnes;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode;
  std::uint8_t Liste;
  const TLigneImpression* Courante = nullptr;
};

// The printed-column services over the list-module context: its column catalogue, the print
// sort settings of each list kind and their re-sort requests, the column codes of the kinds'
// tables; the messages through Informer (none: not shown).
class TServicesColonnesImprimeesListes : public IServicesColonnesImprimees {
 public:
  explicit TServicesColonnesImprimeesListes(TContexteListes& contexte) : Contexte(contexte) {}
  ICatalogueColonnes& Catalogue() override;
  // Courses, students and guardians sort on two levels, the other kinds on level 1 only; a
  // list without print sort answers 0 and keeps nothing.
  std::int32_t ColonneTriImpression(std::uint8_t liste, std::int32_t niveau) override;
  void SetColonneTriImpression(std::uint8_t liste, std::int32_t niveau, std::int32_t colonne) override;
  // Courses and students keep the flags in their option bytes, guardians have none, the other
  // kinds keep a request to sort again.
  void MarquerTriChange(std::uint8_t liste, std::uint8_t drapeaux) override;
  std::int32_t NumeroColonne(std::uint8_t liste, std::string_view identifiant) override;
  std::string IdentifiantColonne(std::uint8_t liste, std::int32_t numero) override;
  void Informer(const std::string& titre, const std::string& texte) override {
    if (Message) Message(titre, texte);
  }
  std::function<void(const std::string& titre, const std::string& texte)> Message;

 private:
  std::uint8_t* Critere(std::uint8_t liste, std::int32_t niveau);
  TContexteListes& Contexte;
};

// ---- The print dialogs

// The printing framework's report of a column list print.
class IRapportListe {
 public:
  virtual ~IRapportListe() = default;
  virtual void SetTitreListe(const std::string& titre) = 0;
  virtual void LireOptions() = 0;   // from the dialog's property bag
  virtual void EcrireOptions() = 0;  // into it, emptied first
  virtual void DebuterTraitement() = 0;  // without abort button
  virtual void CalculerEspaceColonnes() = 0;
  // Raises the framework's nothing-to-print error for 0.
  virtual void SetNombreLignes(std::uint32_t n) = 0;
  // The run for the pressed button: true when it was done.
  virtual bool Executer(std::int32_t bouton) = 0;
  virtual void TerminerTraitement() = 0;
};

// The print settings panel of the dialogs.
class IImprimanteListe {
 public:
  virtual ~IImprimanteListe() = default;
  virtual void SetNombres(std::uint32_t selection, std::uint32_t extraction, std::uint32_t tous) = 0;
  virtual std::int32_t ChoixDonnees() = 0;
  virtual bool NoirEtBlanc() = 0;
  virtual ITransfertColonnes& Transfert() = 0;
  virtual IListeParametrable& ListeParametrable() = 0;
  // The panel's column manager (nullptr: removed).
  virtual void SetGestionnaireColonnes(IGestionnaireColonnes* gestionnaire) = 0;
};

// What differs between the subject and the teacher dialog.
class IContenuImpressionListe {
 public:
  virtual ~IContenuImpressionListe() = default;
  virtual std::span<const TColonneImpression> ColonnesImpression() = 0;
  // The three counts of the kind's display: selected, extracted, all.
  virtual std::array<std::uint32_t, 3> Comptes() = 0;
  virtual void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) = 0;
  virtual std::vector<TLigneImpression> Lignes(std::int32_t choix) = 0;
  // The caption of the family column: the family name of the current colour set (empty: the
  // default caption).
  virtual std::string TitreFamille() { return {}; }
};

// The subject print's contents over a base.
class TContenuImpressionMatieres : public IContenuImpressionListe {
 public:
  TContenuImpressionMatieres(TNetBase* base, IServicesImpressionMatieres& services) : Base(base), Services(services) {}
  std::span<const TColonneImpression> ColonnesImpression() override { return ColonnesImpressionMatieres; }
  std::array<std::uint32_t, 3> Comptes() override { return Services.Comptes(); }
  void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) override {
    PreparerColonnesImpressionMatieres(catalogue, mode, noirEtBlanc);
  }
  std::vector<TLigneImpression> Lignes(std::int32_t choix) override {
    return LignesImpressionMatieres(Base, Services, MatieresAImprimer(Base, Services, choix));
  }

 private:
  TNetBase* Base;
  IServicesImpressionMatieres& Services;
};

// The teacher print's contents over a teacher list kind: the teachers in the print sort column's
// order (level 1 of the teachers' print), the half-board column by the base's setting.
class TContenuImpressionProfesseurs : public IContenuImpressionListe {
 public:
  TContenuImpressionProfesseurs(TGenreListeProfesseurs& genre, IServicesColonnesImprimees& colonnes,
                                IServicesColonnesProfesseurs* services, std::array<std::uint32_t, 3> comptes,
                                bool demiPension)
      : Genre(genre), ServicesColonnes(colonnes), Services(services), ComptesAffichage(comptes),
        DemiPension(demiPension) {}
  std::span<const TColonneImpression> ColonnesImpression() override { return ColonnesImpressionProfesseurs; }
  std::array<std::uint32_t, 3> Comptes() override { return ComptesAffichage; }
  void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) override {
    (void)noirEtBlanc;
    PreparerColonnesImpressionProfesseurs(catalogue, mode, DemiPension);
  }
  std::vector<TLigneImpression> Lignes(std::int32_t choix) override;

 private:
  TGenreListeProfesseurs& Genre;
  IServicesColonnesImprimees& ServicesColonnes;
  IServicesColonnesProfesseurs* Services;
  std::array<std::uint32_t, 3> ComptesAffichage;
  bool DemiPension;
};

// What tells the two print dialogs apart: the print list number, the window's size, the keys
// of its caption and of the printed list's title.
struct TDescriptionDialogueImpression {
  std::uint8_t Liste;
  std::int32_t Largeur, Hauteur;
  const char* CleTitreFenetre;
  const char* CleTitreListe;
  // The dialog's class name (none: the subject or teacher dialog's, by the list).
  const char* Classe = nullptr;
};
inline constexpr TDescriptionDialogueImpression DialogueImpressionMatieres{
    ListeImpMatieres, 596, 653, "FicImpStructureMatiereListeTitreFenetre", "FicImpStructureMatiereListeListe"};
inline constexpr TDescriptionDialogueImpression DialogueImpressionProfesseurs{
    ListeImpProfesseurs, 596, 649, "FicImpStructureProfesseurListeTitreFenetre", "FicImpStructureProfesseurListeListe"};

// The steps of a list print dialog, the form's handlers calling them.
class TDialogueImpressionListe {
 public:
  TDialogueImpressionListe(IContenuImpressionListe& contenu, IServicesColonnesImprimees& services,
                           const TDescriptionDialogueImpression& description, std::uint8_t mode)
      : Contenu(contenu), Services(services), Liste(description.Liste), Mode(mode),
        CleTitreListe(description.CleTitreListe) {}

  // The report bound to the panel, its options read, the counts given, the columns prepared,
  // the column manager made and handed to the panel.
  void Afficher(IRapportListe& rapport, IImprimanteListe& panneau, const IPeintreEnteteImpression* peintre);
  // The colour column by the black-and-white button, the column manager initialised again.
  void NoirEtBlanc();
  // The print for the pressed button: true when the run was done (the dialog then closes).
  // The processing ends and the print table is freed in every case.
  bool Imprimer(std::int32_t bouton);
  // The options written back, the manager taken from the panel and freed.
  void Fermer();

  TTableImpressionListe* Imprimable() { return ImprimableCourant.get(); }
  ICatalogueColonnes& Catalogue() { return Services.Catalogue(); }
  std::uint8_t ModeAffichage() const { return Mode; }
  std::uint8_t NumeroListe() const { return Liste; }
  TGestionnaireColonnes* Gestionnaire() { return GestionnaireCourant.get(); }

 private:
  IContenuImpressionListe& Contenu;
  IServicesColonnesImprimees& Services;
  std::uint8_t Liste;
  std::uint8_t Mode;
  std::string CleTitreListe;
  IRapportListe* Rapport = nullptr;
  IImprimanteListe* Panneau = nullptr;
  const IPeintreEnteteImpression* Peintre = nullptr;
  std::unique_ptr<TTableImpressionListe> ImprimableCourant;
  std::unique_ptr<TGestionnaireColonnes> GestionnaireCourant;
};

}  // namespace brevanor
