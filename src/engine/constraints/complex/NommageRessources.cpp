/*
 * Turns a requested name into a form, then tries candidates against the base until a creation
 * order succeeds. The three creation functions differ only in the marks they read, the width, the
 * scope of the name search and the order sent; the loop and its numbering are shared. Each passes
 * a callback that looks the name up first and sends the order only when it is free, then reads the
 * number of the new record from the table's current record. Their output number is set to 0 at the
 * start, so it stays 0 when an exception leaves.
 */
#include "engine/constraints/complex/NommageRessources.h"

#include "core/objects/Classe.h"
#include "core/objects/Traduction.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_NommagePartitions{"NommageRessources_RS_Partitions",
                                                  "Impossibilite répétée de créer des partitions"};
constexpr TChaineDeRessource RS_NommageParties{"NommageRessources_RS_Parties",
                                               "Impossibilite répétée de créer des parties"};
constexpr TChaineDeRessource RS_NommageGroupes{"NommageRessources_RS_Groupes",
                                               "Impossibilite répétée de créer des groupes"};
constexpr TChaineDeRessource RS_NommagePlace{"NommageRessources_RS_Place",
                                             "Pas assez de place pour désambiguïser un nom"};

// The order's answer as a try: created, or refused (its result freed).
TEssaiNom nommageIssue(bool cree, TResultatParCode* resultat) {
  Liberer(resultat);
  // The order answers only yes or no here, so a name already taken has to be found by a search
  // before the order is sent; a failure at this point ends the whole series.
  return cree ? TEssaiNom::Cree : TEssaiNom::Refuse;
}

}  // namespace

std::string TexteNommagePartitions() { return TexteRessource(RS_NommagePartitions); }
std::string TexteNommageParties() { return TexteRessource(RS_NommageParties); }
std::string TexteNommageGroupes() { return TexteRessource(RS_NommageGroupes); }
std::string TexteNommagePlace() { return TexteRessource(RS_NommagePlace); }

std::string TexteNumeroNommage(std::uint32_t numero, bool lettres) {
  if (!lettres) return std::to_string(numero);
  // The code 64 + n of the 8-bit code page, modulo 256; a code that is no printable character
  // (a control code, DEL, or one of the five the code page leaves undefined) gives way to the
  // next code that is one.
  const auto imprimable = [](std::uint32_t c) {
    return c >= 32 && c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
  };
  // Number 1 gives code 65, "A"; number 63 gives 127, which is skipped for 128. Number 192 wraps
  // to code 0 and moves up to 32, a space. Number 257 gives "A" again, so a lettered series
  // repeats after 256 numbers.
  std::uint32_t code = (64 + numero % 256) % 256;
  while (!imprimable(code)) code = (code + 1) % 256;
  return platform::DepuisAnsi(std::string(1, static_cast<char>(code)));
}

std::string SuffixeNomUnique(std::string_view base, std::uint32_t numero, bool lettres, std::size_t longueur,
                             bool souligne) {
  const std::string suffixe = (souligne ? "_" : "") + TexteNumeroNommage(numero, lettres);
  const std::size_t taille = platform::NombreCaracteres(suffixe);  // a letter may take several bytes
  // Must come before the subtraction below, which is unsigned and would wrap to a huge width. With
  // widths of 12 and 16 the longest suffix, "_1000", takes 5 characters and fits.
  if (taille > longueur) throw ENommageRessource(TexteNommagePlace());
  // In 12 characters, "ABCDEFGHIJKL" with number 10 keeps 9 characters of the base and gives
  // "ABCDEFGHI_10".
  return platform::PremiersCaracteres(base, longueur - taille) + suffixe;
}

TFormeNommage FormeDuNom(std::string_view nom, TMarquesNom marques) {
  TFormeNommage forme;
  // Tested first because back() on an empty view is undefined. Souligne keeps its default, which
  // gives "_1" as the first name.
  if (nom.empty()) {
    forme.EssaiNu = false;
    return forme;
  }
  const char fin = nom.back();
  if ((fin == '#' && marques != TMarquesNom::Aucune) || (fin == '&' && marques == TMarquesNom::DieseEtEsperluette)) {
    // Cutting one byte is right in UTF-8, since both marks are ASCII and cannot be part of a
    // longer character. A name made of "#" alone leaves an empty base and gives "1", "2".
    forme.Base = std::string(nom.substr(0, nom.size() - 1));
    forme.EssaiNu = false;
    forme.Lettres = fin == '&';
    forme.Souligne = false;
    return forme;
  }
  forme.Base = std::string(nom);
  return forme;
}

std::uint32_t CreerSousNomUnique(const TFormeNommage& forme, std::size_t longueur,
                                 const std::function<TEssaiNom(const std::string&)>& essayer,
                                 const std::string& texteEchec) {
  // True when the name was created, false when it is taken and the next one should be tried; a
  // refusal leaves the series by exception.
  const auto tenter = [&](const std::string& nom) {
    const TEssaiNom issue = essayer(nom);
    if (issue == TEssaiNom::Refuse) throw ENommageRessource(texteEchec);
    return issue == TEssaiNom::Cree;
  };
  // The plain name is cut to the width as well, so a name that is too long is searched and created
  // in its shortened form.
  if (forme.EssaiNu && tenter(platform::PremiersCaracteres(forme.Base, longueur))) return 0;
  for (std::uint32_t numero = 1; numero <= EssaisNommageMaximum; ++numero)
    if (tenter(forme.SouligneCoupe && forme.Souligne
                   ? SuffixeNomUnique(forme.Base + "_", numero, forme.Lettres, longueur, false)
                   : SuffixeNomUnique(forme.Base, numero, forme.Lettres, longueur, forme.Souligne)))
      return numero;
  throw ENommageRessource(texteEchec);
}

std::string NomGenrePartitionAutomatique(TNetBase* base, std::uint8_t genre) {
  // The bounds on the kind also protect the index below, where kinds 2 to 4 read entries 0 to 2.
  if (base == nullptr || base->Contexte() == nullptr || genre < 2 || genre > 4) return {};
  IServicesPartitions* s = ServicesDesPartitions(*base->Contexte(), base->GetNumero());
  return s != nullptr ? s->NomsPartitionsGenerees()[genre - 2] : std::string{};
}

std::uint8_t GenreDeNomPartition(TNetBase* base, std::string_view nom) { return GenreDeNomDePartition(base, nom); }

std::uint32_t CreerPartitionNomUnique(TNetBase* base, std::string_view nom, std::uint32_t classe,
                                      std::uint8_t genre, std::uint32_t& partition) {
  partition = 0;
  const std::uint32_t numero =
      CreerSousNomUnique(FormeDuNom(nom, TMarquesNom::Aucune), LongueurNomPartitionNommage, [&](const std::string& essai) {
        if (TPartition::ChercherParNom(base, classe, essai)) return TEssaiNom::NomPris;
        TResultatParCode* r = nullptr;
        return nommageIssue(TPartition::Creer(base, essai, classe, genre, &r), r);
      }, TexteNommagePartitions());
  // Relies on the creation having left the new partition current, so no other order on that table
  // may come between.
  partition = NumeroCourantGenre(GenreTablePartition, base);
  return numero;
}

std::uint32_t CreerPartieNomUnique(TNetBase* base, std::string_view nom, std::uint32_t partitionDeLaPartie,
                                   std::uint32_t& partie, bool souligneCoupe) {
  partie = 0;
  const std::uint32_t classe = TPartition::GetClasse(base, partitionDeLaPartie);
  TFormeNommage forme = FormeDuNom(nom, TMarquesNom::DieseEtEsperluette);
  // Has no effect on a name ending in a mark, whose form has no "_" to cut.
  forme.SouligneCoupe = souligneCoupe;
  const std::uint32_t numero =
      CreerSousNomUnique(forme, LongueurNomPartieNommage, [&](const std::string& essai) {
        // Names are compared within the partition only; the class, taken from the partition,
        // serves just the creation order.
        if (TAccesPartiesDeClasse::ChercherParNom(base, partitionDeLaPartie, essai) != 0) return TEssaiNom::NomPris;
        TResultatParCode* r = nullptr;
        return nommageIssue(
            ExecuterCreationGenre(OrdreCreerPartieDeClasse(base, essai, classe, partitionDeLaPartie), &r), r);
      }, TexteNommageParties());
  partie = NumeroCourantGenre(GenreTablePartieDeClasse, base);
  return numero;
}

std::uint32_t CreerGroupeNomUnique(TNetBase* base, std::string_view nom, std::uint32_t& groupe) {
  groupe = 0;
  // Only "#" is a mark for groups, so a name ending in "&" is tried as it stands. The search below
  // covers the base, with no class given.
  const TFormeNommage forme = FormeDuNom(nom, TMarquesNom::Diese);
  const std::uint32_t numero = CreerSousNomUnique(forme, LongueurNomGroupeNommage, [&](const std::string& essai) {
    if (TAccesGroupes::ChercherParNom(base, essai) != 0) return TEssaiNom::NomPris;
    TResultatParCode* r = nullptr;
    return nommageIssue(CreerGroupe(base, essai, &r), r);
  }, TexteNommageGroupes());
  groupe = NumeroCourantGenre(GenreTableGroupe, base);
  return numero;
}

bool ModifierGenerationPartie(TNetBase* base, std::uint32_t partie, std::uint8_t genre, std::uint32_t valeur) {
  TResultatParCode* r = nullptr;
  const bool fait = ExecuterOrdreGenre(OrdreModifierGenerationPartieDeClasse(base, partie, genre, valeur), &r);
  // The result is released whether the order succeeded or not; the caller gets only the yes or no.
  Liberer(r);
  return fait;
}

}  // namespace brevanor
