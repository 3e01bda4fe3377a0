#include "ui/parameters/models/SaisieSecondEtablissement.h"

#include "model/orders/OrdresDB.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

TSaisieSecondEtablissement::TSaisieSecondEtablissement(TContexteApplication& contexte) : Contexte(contexte) {
  Genre = NumeroGenreEtablissementVide(contexte.BaseCourante());
}

TNetBase* TSaisieSecondEtablissement::Base() const { return Contexte.BaseCourante(); }

void TSaisieSecondEtablissement::Afficher() {
  TNetBase* base = Contexte.BaseCourante();
  TypeEtablissement e;
  const bool completer = EtablissementACompleter != 0 && TEtablissement::Lire(base, EtablissementACompleter, e);
  CleTitre = completer ? "FicSaisieEtablissementLabelTitreModif" : "FicSaisieEtablissementLabelTitre";
  CleLegende = completer ? "FicSaisieEtablissementTitreModif" : "FicSaisieEtablissementTitre";
  if (completer) {
    Nom = LireTexteCourt(&e.Nom);
    Genre = e.GenreEtablissement;
  }
  Genres = GenresEtablissementParLibelle(base);
  MettreAJour();
}

void TSaisieSecondEtablissement::MettreAJour() {
  GenreSelectionne = Genres.Position(Genre);
  ValiderActif = !Nom.empty() && !Numero.empty();
}

void TSaisieSecondEtablissement::SaisirNom(const std::string& texte) {
  Nom = platform::PremiersCaracteres(texte, LongueurNom);
  MettreAJour();
}

void TSaisieSecondEtablissement::SaisirNumero(const std::string& texte) {
  Numero = platform::PremiersCaracteres(texte, LongueurNumeroRNE);
  MettreAJour();
}

void TSaisieSecondEtablissement::ChoisirGenre(int position) {
  if (position >= 0 && static_cast<std::size_t>(position) < Genres.Numeros.size())
    Genre = Genres.Numeros[static_cast<std::size_t>(position)];
  MettreAJour();
}

void TSaisieSecondEtablissement::AppliquerGenre(std::uint32_t genre) {
  Genre = genre;
  Genres = GenresEtablissementParLibelle(Contexte.BaseCourante());
  MettreAJour();
}

bool TSaisieSecondEtablissement::Valider() {
  if (!ValiderActif) return false;
  TNetBase* base = Contexte.BaseCourante();
  if (EtablissementACompleter == 0 || !TEtablissement::Existe(base, EtablissementACompleter)) return true;
  TResultatParCode* refus = nullptr;
  const auto etape = [&](auto&& procedure) {
    TResultatParCode* r = nullptr;
    if (procedure(&r)) return Liberer(r), true;
    refus = r;
    return false;
  };
  const std::uint32_t n = EtablissementACompleter;
  const bool fait = EssayerDansTransaction(base, [&] {
    return etape([&](TResultatParCode** r) {
             return ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierNomEtablissement", n, r, 0,
                                            [&](TOrdreDBReseauModal* o) { o->SetChaine(0, Nom); });
           }) &&
           etape([&](TResultatParCode** r) { return ModifierGenreEtablissementEtablissement(base, n, Genre, r); }) &&
           etape([&](TResultatParCode** r) { return TEtablissement::ModifierNumeroRNE(base, n, Numero, r); });
  });
  if (!fait) (void)AfficherMessageDonnees(&Contexte, refus != nullptr ? refus->Message() : std::string());
  Liberer(refus);
  return fait;
}

}  // namespace brevanor
