#pragma once
// The identity sheets: one page per person (teacher, student or guardian), drawn line by line
// on a grid of two half-page columns in sections: identity, birth, address and telephones, and
// for a student the schooling of the current and previous years and the guardians. A sheet
// that does not fit is drawn again with the lines' top and bottom inner margins lowered by
// 0.01 at each try; the next sheet starts again from the user's margins. Personal data appear
// on these sheets only and are never traced.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

class TNetBase;

// The labels of a sheet read from records this print only names, and the dates it compares;
// the base's own answer where the records exist (towns, countries, civilities, regimes).
class IDonneesFicheRenseignement {
 public:
  virtual ~IDonneesFicheRenseignement() = default;
  virtual std::string LibelleVille(std::uint32_t ville) = 0;
  virtual std::string NomPays(std::uint32_t pays) = 0;
  virtual std::string LibelleCivilite(std::uint32_t civilite) = 0;
  virtual std::string LibelleRegime(std::uint32_t regime) = 0;
  virtual std::string LibelleRegimeSortie(std::uint32_t regime) = 0;
  virtual std::string LibelleStatut(std::uint32_t statut) { return {}; }
  virtual std::string LibelleMEF(std::uint32_t mef) { return {}; }
  virtual std::string LibelleMotifSortie(std::uint32_t motif) { return {}; }
  virtual std::string LibelleProvenance(std::uint32_t provenance) { return {}; }
  virtual std::string LibelleProfession(std::uint32_t profession) { return {}; }
  virtual std::string LibelleSituation(std::uint32_t situation) { return {}; }
  // The codes of the subjects a student chose for the year (0 current, 1 previous).
  virtual std::vector<std::string> OptionsEleve(std::uint32_t eleve, std::uint8_t annee) { return {}; }
  // Today (days since 1899-12-30), the first and last day of the school year (0: not set).
  virtual double Aujourdhui() = 0;
  double PremierJourAnnee = 0, DernierJourAnnee = 0;
};

class TDonneesFicheRenseignementBase : public IDonneesFicheRenseignement {
 public:
  // The school year's dates from the base's settings.
  explicit TDonneesFicheRenseignementBase(TNetBase* base);
  std::string LibelleVille(std::uint32_t ville) override;
  std::string NomPays(std::uint32_t pays) override;
  std::string LibelleCivilite(std::uint32_t civilite) override;
  std::string LibelleRegime(std::uint32_t regime) override;
  std::string LibelleRegimeSortie(std::uint32_t regime) override;
  double Aujourdhui() override;

 private:
  TNetBase* Base;
};

// The characters grouped by two from the right, one blank between groups, trimmed.
std::string FormaterTelephone(std::string_view numero);
// Of age on the day: a birth date set and 18 years reached, the birthday itself counting.
bool EstMajeurImp(double naissance, double aujourdhui);

// The list source of one sheet: a list of exactly one element, finished once drawn.
class TFicheRenseignement : public TListe {
  BV_CLASSE(TFicheRenseignement)

 public:
  TFicheRenseignement(std::uint32_t numero, std::uint8_t genre)
      : TListe(CreerPossede<TColonnesImprimableListe>()), NumeroRessource(numero), GenreRessource(genre) {}
  std::uint32_t NumeroRessource;
  std::uint8_t GenreRessource;  // ProfesseurImp 0, EleveImp 5, ResponsableImp 7
  bool Termine = false;
  bool LignesFinies() const override { return Termine; }
};

class TImprimableFicheRenseignement : public TImprimableListe {
  BV_CLASSE(TImprimableFicheRenseignement)

 public:
  TImprimableFicheRenseignement(TRapport& rapport, TNetBase* base, IDonneesFicheRenseignement& donnees)
      : TImprimableListe(rapport), Base(base), Donnees(donnees) {}

  TTableRessourcesImp Ressources{16};
  // A picture by name (none: no picture drawn).
  std::function<const IImageImp*(std::string_view nom)> Image;
  // Empties the people, then appends every pair of the table (which stays the caller's).
  void DefinirRessources(const TTableRessourcesImp& table);
  TFicheRenseignement* GetFiche() const { return dynamic_cast<TFicheRenseignement*>(ListeCourante()); }
  // The sheets the last run left out (a person gone from the base), and the text saying so;
  // empty when none was.
  std::int32_t FichesOmises() const { return Omises; }
  std::string TexteFichesOmises() const;

  void Commencer() override;
  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  void DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) override;
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  void AppliquerPolices() override;

  // The body of a sheet by kind: true when drawn with room left under it.
  virtual bool DessinerFiche(TBlocImpression& bloc, std::uint32_t numero, std::uint8_t genre);
  // A person's short or long name; empty for another kind.
  virtual std::string GetTexteRessource(std::uint32_t numero, std::uint8_t genre, bool longue);

  // ---- Drawing operations, also used by the sheets of other prints
  void DessinerTitreSection(TBlocImpression& bloc, const TRect& r, std::string_view texte);
  void DessinerAdresse(TBlocImpression& bloc, std::int32_t colonne, std::int32_t& hauteur, std::string_view pays,
                       std::string_view ville, std::string_view codePostal, std::string_view adresse4,
                       std::string_view adresse3, std::string_view adresse2, std::string_view adresse1);
  void DessinerTelephones(TBlocImpression& bloc, std::int32_t colonne, std::int32_t& hauteur,
                          std::string_view email, bool sms, std::string_view bureau, std::string_view portable,
                          std::string_view fixe);
  bool DessinerLibelleValeur(TCanevasImp& c, const TRect& r, std::int32_t largeurLibelle, std::string_view valeur,
                             std::string_view libelle);
  bool ResteDeLaPlace(const TBlocImpression& bloc) const;
  // The cell (line from the cursor, first column, columns spanned, lines); EAbortImpression
  // ("Rect non valide") when its bottom is below the zone's.
  TRect RectangleCellule(const TBlocImpression& bloc, std::int32_t ligne, std::int32_t colonnes, std::int32_t lignes,
                         std::int32_t premiere) const;

 protected:
  TNetBase* Base;
  IDonneesFicheRenseignement& Donnees;
  std::int32_t Omises = 0;
  void PoliceCorps(TBlocImpression& bloc);
  void PoliceSection(TCanevasImp& c);
  void PoliceLibelle(TCanevasImp& c);
  std::int32_t HauteurLignePolice(const TCanevasImp& c) const;
  void DessinerTitreFiche(TBlocImpression& bloc, const TFicheRenseignement& fiche);
  void Avancer(TBlocImpression& bloc, std::int32_t n) { bloc.AvancerLignes(n, true); }
  // The text drawn shortened with ".", vertically centred, left.
  void Ecrire(TCanevasImp& c, const TRect& r, std::string_view texte);
  std::vector<std::string> Couper(const TCanevasImp& c, std::string_view texte, std::int32_t largeur) const;

  bool FicheProfesseur(TBlocImpression& bloc, std::uint32_t professeur);
  bool FicheEleve(TBlocImpression& bloc, std::uint32_t eleve);
  bool FicheResponsable(TBlocImpression& bloc, std::uint32_t responsable);
  bool IdentiteEleve(TBlocImpression& bloc, std::uint32_t eleve);
  bool ScolariteEleve(TBlocImpression& bloc, std::uint32_t eleve);
  bool AnneeEleve(TBlocImpression& bloc, std::uint32_t eleve, std::uint8_t annee);
  bool ResponsablesEleve(TBlocImpression& bloc, std::uint32_t eleve);
  void ContactResponsable(TBlocImpression& bloc, std::uint32_t responsable, std::int32_t colonne,
                          std::int32_t& hauteurAdresse, std::int32_t& hauteurTelephones, bool adresse);
};

}  // namespace brevanor
