#pragma once
// The meeting lists: the session's meetings of each teacher, student or guardian chosen, each
// list on its own pages under a title naming whom it is for (or one list of them all), and the
// meeting list display's rows as one list. Both lay their pages out themselves: the two header
// rows at the top of every page, a meeting row only while three rows stay free under it, a
// blank row and the priorities' legend closing each list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "print/lists/ListesRessources.h"
#include "print/lists/PagesListe.h"

namespace brevanor {

// Rows: Sorte the kind below; Textes time, duration, teacher, student, subject, room and
// guardians (a title's or legend's text in the first); Valeurs the teacher's wish, the family's
// wish, the state and the priority; the row's resource that of its list.
enum : std::int32_t { SorteBlancheRencontres = 0, SorteTitreRencontres = 1, SorteT1Rencontres = 2,
                      SorteT2Rencontres = 3, SorteListeRencontres = 4, SorteLegendeRencontres = 5 };

// The rows of one run laid out on pages of L rows.
class TPagesRencontres {
 public:
  TPagesRencontres(TNetBase* base, std::int32_t lignesParPage);
  // Teacher names: 7 civility and name, 6 with the initial, 5 with the first name.
  std::int32_t FormatProfesseur = 5;
  // A list's rows: its title rows (none: no title) repeated continued on its next pages, its
  // header rows on every page, its meetings, the blank and legend rows, the page completed.
  // Raises EExceptionImpressionImpossibleEspace when a page cannot hold its headings and one
  // meeting with the three rows under it.
  void EcrireListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t ressource, std::int16_t genreImp,
                   const std::string* titre);
  // The meeting list display's rows: new pages only when one is full, each beginning with the
  // header rows.
  void EcrireListeAffichage(const std::vector<TVoeuRencontreImp>& voeux);
  std::vector<TLigneListeRessource> Lignes() { return std::move(Pages.Lignes); }

 private:
  TLigneListeRessource& Ligne(std::int32_t sorte);
  void EnTetes();
  void Titre(bool suite);
  void Rencontre(const TVoeuRencontreImp& v);
  void Fin();
  TNetBase* Base;
  TPagesListe Pages;
  std::uint32_t Ressource = 0;
  std::int16_t GenreImp = -1;
  const std::string* TitreCourant = nullptr;
};

// The ten columns of both lists and their cells; the meeting list display's print draws its
// priority cell framed in bold and the teacher, guardian and wish headers at the top.
class TImprimableListeRencontres : public TImprimableListeRessources {
  BV_CLASSE(TImprimableListeRencontres)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  bool ListeAffichage = false;

 private:
  void DessinerCase(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  std::string EnTetePriorite;
};

// ---- The parents and teachers meeting list

struct TOptionsListeRencontre {
  bool UnElementParPage = true;     // "UnElementParPage"
  bool PrenomProf = true;           // "B_PrenomProf"
  bool InitialePrenomProf = false;  // "B_InitialePrenomProf"
};
TOptionsListeRencontre LireOptionsListeRencontre(const TProprietes* sac);
void EcrireOptionsListeRencontre(TProprietes& sac, const TOptionsListeRencontre& o);

extern const TDeclarationListeRessource DeclarationListeRencontreParentsProfesseur;

class TContenuListeRencontreParentsProfesseurImp : public TContenuMembreListe<TImprimableListeRencontres> {
 public:
  // Genre: the current display's kind, 2 teachers, 4 students, 17 guardians.
  TContenuListeRencontreParentsProfesseurImp(TNetBase* base, IRencontresImp* rencontres,
                                             IFenetresRencontresImp* fenetres, std::int32_t genre);
  std::array<std::uint32_t, 3> Comptes() override;
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  // The choice of all is not offered.
  TPanneauMembre PanneauMembre() const override { return {5, 20, true, true, false}; }
  std::array<const char*, 2> ClesPagesOptions() const override { return {"WinImpressionContenu", nullptr}; }
  bool* ValeurOption(std::int32_t valeur) override;
  std::span<const TOptionMembre> OptionsMembre() const override;
  void LireOptions(const TProprietes* sac) override { Options = LireOptionsListeRencontre(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsListeRencontre(sac, Options); }
  TOptionsListeRencontre Options;
  // The rows of a run for a set of resources of the dialog's kind (exposed for the tests).
  std::vector<TLigneListeRessource> Lignes(const std::vector<std::uint32_t>& ressources, std::int32_t lignesParPage,
                                           bool unElementParPage);

 private:
  std::vector<TVoeuRencontreImp> Voeux(const std::vector<TRencontreImp>& rencontres);
  IRencontresImp* Rencontres;
  IFenetresRencontresImp* Fenetres;
  std::int32_t Genre;
};

// ---- The meeting list display's print

extern const TDeclarationListeRessource DeclarationListeRencontre;

class TContenuListeRencontreImp : public TContenuMembreListe<TImprimableListeRencontres> {
 public:
  TContenuListeRencontreImp(TNetBase* base, IFenetresRencontresImp* fenetres);
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 30, false, false}; }

 private:
  IFenetresRencontresImp* Fenetres;
};

}  // namespace brevanor
